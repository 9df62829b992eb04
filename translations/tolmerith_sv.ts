<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Filerna är borta för gott.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Tack för att du använder Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Processen är klar.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Alla filer är raderade.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Den här guiden tar bort filerna du inte längre vill ha och förstör hela deras innehåll.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>En mapp som lämnas till den töms fil för fil och tas bort när den är tom. Den kan inte ta bort filnamn från filsystemet.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Klicka på Nästa för att välja filerna.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Användning: %1 [FIL]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Radera filer: öppnar raderingsprogrammets fönster med FILerna listade på sidan
för att lägga till filer. Ingenting raderas förrän Nästa trycks ned där.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>visa denna hjälp och avsluta</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>visa versionen och avsluta</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>ta varje argument efter detta som en fil, även ett
som börjar med -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licens GPLv3+: GNU GPL version 3 eller senare &lt;https://gnu.org/licenses/gpl.html&gt;.
Detta är fri programvara: du får ändra och vidaredistribuera den.
Det finns INGEN GARANTI, i den utsträckning lagen tillåter.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: okänd flagga ”%2” (se ”%1 %3”; en fil vars namn börjar med - skrivs efter %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Rör</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Uttag</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>”%1” utelämnades: systemets egna mappar, hemmappen och filsystemens rötter töms aldrig.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>”%1” utelämnades: den kunde inte läsas.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Visa inte detta igen under den här körningen</translation>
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
        <translation>är en symbolisk länk; länkar följs inte</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>är en mapp; mappar raderas inte</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>är skrivskyddad; behålls</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>är ett rör (FIFO); endast vanliga filer raderas</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>är ett uttag; endast vanliga filer raderas</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>är en enhet; endast vanliga filer raderas</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>är en symbolisk länk eller en knutpunkt (junction); länkar följs inte</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>är dold; behålls</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>är en systemfil; behålls</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>är en enhet eller ett rör; endast filer på disk raderas</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Radera med Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Radera filerna du väljer</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (radera)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Radera dessa filer med Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Välkomstbild</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>En vänlig blå robot vinkar bredvid namnet Brisvane och en introduktion: Den här guiden tar bort filerna du inte längre vill ha och förstör hela deras innehåll. En mapp som lämnas till den töms fil för fil och tas bort när den är tom. Den kan inte ta bort filnamn från filsystemet. Klicka på Nästa för att välja filerna.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith-banderoll</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Tillverkarens banderoll: ett emblem där en sida kommer ut i remsor, bredvid namnet Tolmerith och sloganen Filerna är borta för gott.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Filer att radera</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Rensa listan</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Processbild</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>En svartvit teckning av skrynkliga papper och ett tryckt ark under ett förstoringsglas, på ljusgrå botten.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Hur många filer körningen inte kunde radera</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Filer som inte raderades</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Raderingsförlopp</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Resultat av raderingen</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Slutbild</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Roboten höjer armarna bredvid en bock och raderna: Processen är klar. Alla filer är raderade. På ett blått band nedanför: Tack för att du använder Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Bakåt</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nästa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Lägg till filer att radera.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Nu hänger den sig, asså!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Vilket mög!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Processen är klar. %n fil raderades. Klicka på Nästa för att fortsätta.</numerusform>
            <numerusform>Processen är klar. %n filer raderades. Klicka på Nästa för att fortsätta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n fil raderades inte:</numerusform>
            <numerusform>%n filer raderades inte:</numerusform>
        </translation>
    </message>
</context>
</TS>
