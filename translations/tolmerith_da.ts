<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Filerne er væk for altid.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Tak, fordi du bruger Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Processen er fuldført.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Alle filer er slettet.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Denne guide sletter de filer, du ikke længere vil have, og ødelægger hele deres indhold.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>En mappe, den får overdraget, tømmes fil for fil og fjernes, når den er tom. Den kan ikke fjerne filnavne fra filsystemet.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Klik på Næste for at vælge filerne.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Brug: %1 [FIL]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Slet filer: åbner sletteprogrammets vindue med FILerne vist på siden til
tilføjelse af filer. Intet slettes, før der trykkes på Næste dér.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>vis denne hjælp og afslut</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>vis versionen og afslut</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>tag hvert argument derefter som en fil, også et,
der begynder med -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licens GPLv3+: GNU GPL version 3 eller senere &lt;https://gnu.org/licenses/gpl.html&gt;.
Dette er fri software: du må frit ændre og videredistribuere det.
Der er INGEN GARANTI i det omfang, loven tillader.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: ukendt tilvalg »%2« (se »%1 %3«; en fil, hvis navn begynder med -, skrives efter %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Sokkel</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>»%1« blev udeladt: systemets egne mapper, hjemmemappen og filsystemers rødder tømmes aldrig.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>»%1« blev udeladt: den kunne ikke læses.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Vis ikke dette igen under denne kørsel</translation>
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
        <source>is a symbolic link; links are not followed</source>
        <translation>er et symbolsk link; links følges ikke</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>er en mappe; mapper slettes ikke</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>er skrivebeskyttet; beholdt</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>er en pipe (FIFO); kun almindelige filer slettes</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>er en sokkel; kun almindelige filer slettes</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>er en enhed; kun almindelige filer slettes</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>er et symbolsk link eller et forbindelsespunkt (junction); links følges ikke</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>er skjult; beholdt</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>er en systemfil; beholdt</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>er en enhed eller en pipe; kun filer på disk slettes</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Slet med Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Slet de filer, du vælger</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (slet)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Slet disse filer med Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Velkomstbillede</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>En venlig blå robot vinker ved siden af navnet Brisvane og en introduktion: Denne guide sletter de filer, du ikke længere vil have, og ødelægger hele deres indhold. En mappe, den får overdraget, tømmes fil for fil og fjernes, når den er tom. Den kan ikke fjerne filnavne fra filsystemet. Klik på Næste for at vælge filerne.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith-banner</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Producentens banner: et emblem, hvor en side kommer ud i strimler, ved siden af navnet Tolmerith og sloganet Filerne er væk for altid.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Filer, der skal slettes</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Tilføj</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Ryd liste</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Procesbillede</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>En sort-hvid tegning af krøllede papirer og et trykt ark under et forstørrelsesglas på lysegrå baggrund.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Hvor mange filer kørslen ikke kunne slette</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Filer, der ikke blev slettet</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Sletningens fremskridt</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Resultat af sletningen</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Afslutningsbillede</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Robotten løfter armene ved siden af et flueben og linjerne: Processen er fuldført. Alle filer er slettet. På et blåt bånd nedenfor: Tak, fordi du bruger Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Til&amp;bage</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Næste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Tilføj filer, der skal slettes.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Nu hænger den, mand!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Sikke noget rod!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Processen er fuldført. %n fil slettet. Klik på Næste for at fortsætte.</numerusform>
            <numerusform>Processen er fuldført. %n filer slettet. Klik på Næste for at fortsætte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n fil blev ikke slettet:</numerusform>
            <numerusform>%n filer blev ikke slettet:</numerusform>
        </translation>
    </message>
</context>
</TS>
