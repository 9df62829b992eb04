<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Bestanden voorgoed weg.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Bedankt voor het gebruik van Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Het proces is voltooid.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Alle bestanden zijn gewist.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Deze wizard verwijdert de bestanden die u niet meer wilt en vernietigt hun hele inhoud.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Een aangereikte map wordt per bestand geleegd en verwijderd zodra die leeg is. Bestandsnamen kan hij niet uit het bestandssysteem wissen.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Klik op Volgende om de bestanden te kiezen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Gebruik: %1 [BESTAND]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Bestanden wissen: opent het venster van de wisser met de BESTANDen op de
pagina om bestanden toe te voegen. Er wordt niets gewist tot u daar op
Volgende drukt.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>de versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>elk volgend argument als bestand nemen, ook als het
met - begint</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licentie GPLv3+: GNU GPL versie 3 of later &lt;https://gnu.org/licenses/gpl.html&gt;.
Dit is vrije software: u mag het vrijelijk wijzigen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dit toestaat.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: onbekende optie &apos;%2&apos; (zie &apos;%1 %3&apos;; een bestand waarvan de naam met - begint, komt na %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Koppeling</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>&apos;%1&apos; is overgeslagen: de eigen mappen van het systeem, de thuismap en de hoofdmappen van bestandssystemen worden nooit geleegd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>&apos;%1&apos; is overgeslagen: de map kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Niet meer tonen tijdens deze wisronde</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>is een pipe (FIFO); alleen gewone bestanden worden gewist</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>is een socket; alleen gewone bestanden worden gewist</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>is een apparaat; alleen gewone bestanden worden gewist</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>is een symbolische koppeling of junction; koppelingen worden niet gevolgd</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>is verborgen; behouden</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>is een systeembestand; behouden</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>is een symbolische koppeling; koppelingen worden niet gevolgd</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>is een map; mappen worden niet gewist</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>is alleen-lezen; behouden</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>is een apparaat of pipe; alleen bestanden op schijf worden gewist</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Wissen met Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Wis de gekozen bestanden</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (wissen)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Deze bestanden wissen met Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Welkomstafbeelding</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Een vriendelijke blauwe robot zwaait naast de naam Brisvane en een inleiding: Deze wizard verwijdert de bestanden die u niet meer wilt en vernietigt hun hele inhoud. Een aangereikte map wordt per bestand geleegd en verwijderd zodra die leeg is. Bestandsnamen kan hij niet uit het bestandssysteem wissen. Klik op Volgende om de bestanden te kiezen.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith-banner</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>De banner van de maker: een embleem van een pagina die er in stroken uitkomt, naast de naam Tolmerith en de slogan Bestanden voorgoed weg.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Te wissen bestanden</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>T&amp;oevoegen</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>Ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Lijst wissen</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Procesafbeelding</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Een zwart-wittekening van verfrommelde papieren en een bedrukt vel onder een vergrootglas, op een lichtgrijze achtergrond.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Hoeveel bestanden niet konden worden gewist</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Niet gewiste bestanden</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Voortgang van het wissen</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Resultaat van het wissen</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Slotafbeelding</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>De robot steekt zijn armen omhoog naast een vinkje en de regels: Het proces is voltooid. Alle bestanden zijn gewist. Op een blauwe band eronder: Bedankt voor het gebruik van Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Proces voltooid. %n bestand gewist. Klik op Volgende om door te gaan.</numerusform>
            <numerusform>Proces voltooid. %n bestanden gewist. Klik op Volgende om door te gaan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n bestand is niet gewist:</numerusform>
            <numerusform>%n bestanden zijn niet gewist:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>Voeg bestanden toe om te wissen.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Daar gaat &apos;ie mis, joh!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Wat een gedoe, zeg!</translation>
    </message>
</context>
</TS>
