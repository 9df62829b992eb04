<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Pliki zniknęły na dobre.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Dziękujemy za wybór Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Proces zakończony.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Wszystkie pliki usunięto.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Ten kreator usuwa pliki, których już nie chcesz, i niszczy całą ich zawartość.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Przekazany mu folder jest opróżniany plik po pliku i usuwany, gdy jest pusty. Nie potrafi usunąć nazw plików z systemu plików.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Kliknij Dalej, aby wybrać pliki.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Użycie: %1 [PLIK]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Usuwa pliki: otwiera okno programu z PLIKAMI na stronie dodawania plików.
Nic nie zostanie usunięte, dopóki nie naciśniesz tam przycisku Dalej.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>wyświetla wersję i kończy działanie</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>traktuje każdy następny argument jako plik, nawet
zaczynający się od -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej
&lt;https://gnu.org/licenses/gpl.html&gt;.
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w zakresie dopuszczalnym przez prawo.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: nieznana opcja „%2” (zobacz „%1 %3”; plik, którego nazwa zaczyna się od -, podaje się po %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Dowiązanie</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Potok</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Gniazdo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>Pominięto „%1”: folderów systemowych, folderu domowego i korzeni systemów plików nigdy się nie opróżnia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>Pominięto „%1”: nie można go odczytać.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Nie pokazuj ponownie podczas tego usuwania</translation>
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
        <translation>jest potokiem (FIFO); usuwane są tylko zwykłe pliki</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>jest gniazdem; usuwane są tylko zwykłe pliki</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>jest urządzeniem; usuwane są tylko zwykłe pliki</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>jest dowiązaniem symbolicznym lub połączeniem (junction); dowiązania nie są śledzone</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>jest ukryty; zachowano</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>jest plikiem systemowym; zachowano</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>jest dowiązaniem symbolicznym; dowiązania nie są śledzone</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>jest folderem; foldery nie są usuwane</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>jest tylko do odczytu; zachowano</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>jest urządzeniem lub potokiem; usuwane są tylko pliki na dysku</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Usuń za pomocą Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Usuwa wybrane pliki</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (usuń)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Usuń te pliki za pomocą Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Obraz powitalny</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Przyjazny niebieski robot macha obok nazwy Brisvane i wprowadzenia: Ten kreator usuwa pliki, których już nie chcesz, i niszczy całą ich zawartość. Przekazany mu folder jest opróżniany plik po pliku i usuwany, gdy jest pusty. Nie potrafi usunąć nazw plików z systemu plików. Kliknij Dalej, aby wybrać pliki.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Baner Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Baner producenta: godło ze stroną wychodzącą w paskach, obok nazwy Tolmerith i hasła Pliki zniknęły na dobre.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Pliki do usunięcia</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>Dod&amp;aj</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Wy&amp;czyść</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Obraz procesu</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Czarno-biały rysunek zmiętych kartek i zadrukowanego arkusza pod lupą, na jasnoszarym tle.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Ile plików nie udało się usunąć</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Nieusunięte pliki</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Postęp usuwania</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Wynik usuwania</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Obraz końcowy</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Robot unosi ręce obok znaczka potwierdzenia i wierszy: Proces zakończony. Wszystkie pliki usunięto. Na niebieskim pasku poniżej: Dziękujemy za wybór Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Proces zakończony. Usunięto %n plik. Kliknij Dalej, aby kontynuować.</numerusform>
            <numerusform>Proces zakończony. Usunięto %n pliki. Kliknij Dalej, aby kontynuować.</numerusform>
            <numerusform>Proces zakończony. Usunięto %n plików. Kliknij Dalej, aby kontynuować.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n plik nie został usunięty:</numerusform>
            <numerusform>%n pliki nie zostały usunięte:</numerusform>
            <numerusform>%n plików nie zostało usuniętych:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>Dodaj pliki do usunięcia.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Ale zonk, stary!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>No i klops!</translation>
    </message>
</context>
</TS>
