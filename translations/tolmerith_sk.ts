<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Súbory navždy preč.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Ďakujeme, že používate Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Proces je dokončený.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Všetky súbory sú vymazané.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Tento sprievodca odstráni súbory, ktoré už nechcete, a zničí celý ich obsah.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Odovzdaný priečinok sa vyprázdni súbor po súbore a po vyprázdnení sa odstráni. Názvy súborov zo systému súborov odstrániť nedokáže.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Kliknutím na Ďalej vyberiete súbory.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Použitie: %1 [SÚBOR]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Vymazanie súborov: otvorí okno programu so SÚBORMI uvedenými na stránke
pridávania súborov. Nič sa nevymaže, kým tam nestlačíte Ďalej.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>zobrazí tohto pomocníka a skončí</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>zobrazí verziu a skončí</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>každý ďalší argument berie ako súbor, aj taký,
ktorý začína znakom -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencia GPLv3+: GNU GPL verzie 3 alebo novšej &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je slobodný softvér: môžete ho meniť a ďalej šíriť.
NEPOSKYTUJE SA ŽIADNA ZÁRUKA v rozsahu povolenom zákonom.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: neznáma voľba „%2“ (pozri „%1 %3“; súbor, ktorého názov začína znakom -, patrí za %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Rúra</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Soket</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zariadenie</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>„%1“ bol vynechaný: systémové priečinky, domovský priečinok a korene systémov súborov sa nikdy nevyprázdňujú.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>„%1“ bol vynechaný: nedá sa prečítať.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Počas tohto spustenia už nezobrazovať</translation>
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
        <translation>je symbolický odkaz; odkazy sa nesledujú</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>je priečinok; priečinky sa nemažú</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>je iba na čítanie; ponechaný</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>je rúra (FIFO); mažú sa iba bežné súbory</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>je soket; mažú sa iba bežné súbory</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>je zariadenie; mažú sa iba bežné súbory</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>je symbolický odkaz alebo spojenie (junction); odkazy sa nesledujú</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>je skrytý; ponechaný</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>je systémový súbor; ponechaný</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>je zariadenie alebo rúra; mažú sa iba súbory na disku</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Vymazať pomocou Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Vymaže súbory, ktoré vyberiete</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (vymazať)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Vymazať tieto súbory pomocou Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Uvítací obrázok</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Priateľský modrý robot máva vedľa názvu Brisvane a úvodu: Tento sprievodca odstráni súbory, ktoré už nechcete, a zničí celý ich obsah. Odovzdaný priečinok sa vyprázdni súbor po súbore a po vyprázdnení sa odstráni. Názvy súborov zo systému súborov odstrániť nedokáže. Kliknutím na Ďalej vyberiete súbory.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Banner Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Banner výrobcu: znak so stránkou vychádzajúcou v pásikoch, vedľa názvu Tolmerith a hesla Súbory navždy preč.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Súbory na vymazanie</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Pridať</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Odobrať</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vyprázdniť</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Obrázok priebehu</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Čiernobiela kresba pokrčených papierov a potlačeného listu pod lupou na svetlosivom podklade.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Koľko súborov sa nepodarilo vymazať</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Nevymazané súbory</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Priebeh mazania</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Výsledok mazania</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Spolu</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Záverečný obrázok</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Robot dvíha ruky vedľa značky a riadkov: Proces je dokončený. Všetky súbory sú vymazané. Na modrom páse dole: Ďakujeme, že používate Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Ď&amp;alej</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Pridajte súbory na vymazanie.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>No toto sa zaseklo, kámo!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>No potešpánboh!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Proces dokončený. Vymazaný %n súbor. Pokračujte kliknutím na Ďalej.</numerusform>
            <numerusform>Proces dokončený. Vymazané %n súbory. Pokračujte kliknutím na Ďalej.</numerusform>
            <numerusform>Proces dokončený. Vymazaných %n súborov. Pokračujte kliknutím na Ďalej.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n súbor nebol vymazaný:</numerusform>
            <numerusform>%n súbory neboli vymazané:</numerusform>
            <numerusform>%n súborov nebolo vymazaných:</numerusform>
        </translation>
    </message>
</context>
</TS>
