<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Filene er borte for godt.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Takk for at du bruker Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Prosessen er fullført.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Alle filene er slettet.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Denne veiviseren sletter filene du ikke lenger vil ha, og ødelegger hele innholdet deres.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>En mappe som gis til den, tømmes fil for fil og fjernes når den er tom. Den kan ikke fjerne filnavn fra filsystemet.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Klikk på Neste for å velge filene.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Bruk: %1 [FIL]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Slett filer: åpner sletteprogrammets vindu med FILene oppført på siden for
å legge til filer. Ingenting slettes før Neste trykkes der.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>vis denne hjelpen og avslutt</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>vis versjonen og avslutt</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>ta hvert argument etter dette som en fil, også ett
som begynner med -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lisens GPLv3+: GNU GPL versjon 3 eller senere &lt;https://gnu.org/licenses/gpl.html&gt;.
Dette er fri programvare: du står fritt til å endre og videredistribuere den.
Det gis INGEN GARANTI, så langt loven tillater.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: ukjent valg «%2» (se «%1 %3»; en fil med navn som begynner med -, skrives etter %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Lenke</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Rør</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Sokkel</translation>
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
        <translation>«%1» ble utelatt: systemets egne mapper, hjemmemappen og filsystemenes røtter tømmes aldri.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>«%1» ble utelatt: den kunne ikke leses.</translation>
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
        <translation>&amp;Kopier</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Ikke vis dette igjen under denne kjøringen</translation>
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
        <translation>er en symbolsk lenke; lenker følges ikke</translation>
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
        <translation>er et rør (FIFO); bare vanlige filer slettes</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>er en sokkel; bare vanlige filer slettes</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>er en enhet; bare vanlige filer slettes</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>er en symbolsk lenke eller et koblingspunkt (junction); lenker følges ikke</translation>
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
        <translation>er en enhet eller et rør; bare filer på disk slettes</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Slett med Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Slett filene du velger</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (slett)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Slett disse filene med Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Velkomstbilde</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>En vennlig blå robot vinker ved siden av navnet Brisvane og en innledning: Denne veiviseren sletter filene du ikke lenger vil ha, og ødelegger hele innholdet deres. En mappe som gis til den, tømmes fil for fil og fjernes når den er tom. Den kan ikke fjerne filnavn fra filsystemet. Klikk på Neste for å velge filene.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith-banner</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Produsentens banner: et emblem der en side kommer ut i strimler, ved siden av navnet Tolmerith og slagordet Filene er borte for godt.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Filer som skal slettes</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Legg til</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Tø&amp;m listen</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Prosessbilde</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>En svart-hvit tegning av krøllete papirer og et trykt ark under et forstørrelsesglass, på lysegrå bunn.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Hvor mange filer kjøringen ikke kunne slette</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Filer som ikke ble slettet</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Slettefremdrift</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Resultatet av slettingen</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Avslutningsbilde</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Roboten løfter armene ved siden av en hake og linjene: Prosessen er fullført. Alle filene er slettet. På et blått bånd under: Takk for at du bruker Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Tilbake</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Neste</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Legg til filer som skal slettes.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Nå henger den seg, gitt!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>For et rot, altså!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Prosessen er fullført. %n fil slettet. Klikk på Neste for å fortsette.</numerusform>
            <numerusform>Prosessen er fullført. %n filer slettet. Klikk på Neste for å fortsette.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n fil ble ikke slettet:</numerusform>
            <numerusform>%n filer ble ikke slettet:</numerusform>
        </translation>
    </message>
</context>
</TS>
