<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Soubory navždy pryč.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Děkujeme, že používáte Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Proces je dokončen.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Všechny soubory jsou vymazány.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Tento průvodce odstraní soubory, které už nechcete, a zničí celý jejich obsah.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Předaná složka se vyprázdní soubor po souboru a po vyprázdnění se odstraní. Názvy souborů ze systému souborů odstranit nedokáže.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Klepnutím na Další vyberete soubory.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Použití: %1 [SOUBOR]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Vymazání souborů: otevře okno programu se SOUBORY uvedenými na stránce
pro přidání souborů. Nic se nevymaže, dokud tam nestisknete Další.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>zobrazí tuto nápovědu a skončí</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>zobrazí verzi a skončí</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>každý další argument bere jako soubor, i ten,
který začíná znakem -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence GPLv3+: GNU GPL verze 3 nebo novější &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je svobodný software: můžete jej měnit a dále šířit.
NENÍ POSKYTOVÁNA ŽÁDNÁ ZÁRUKA, v rozsahu povoleném zákonem.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: neznámá volba „%2“ (viz „%1 %3“; soubor, jehož název začíná znakem -, patří za %4)</translation>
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
        <translation>Složka</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Roura</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Soket</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>„%1“ byla vynechána: systémové složky, domovská složka a kořeny systémů souborů se nikdy nevyprazdňují.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>„%1“ byla vynechána: nelze ji přečíst.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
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
        <translation>&amp;Kopírovat</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Při tomto spuštění již nezobrazovat</translation>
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
        <translation>je symbolický odkaz; odkazy se nenásledují</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>je složka; složky se nemažou</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>je jen pro čtení; ponechán</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>je roura (FIFO); mažou se jen běžné soubory</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>je soket; mažou se jen běžné soubory</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>je zařízení; mažou se jen běžné soubory</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>je symbolický odkaz nebo spojení (junction); odkazy se nenásledují</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>je skrytý; ponechán</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>je systémový soubor; ponechán</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>je zařízení nebo roura; mažou se jen soubory na disku</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Vymazat pomocí Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Vymaže soubory, které vyberete</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (vymazat)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Vymazat tyto soubory pomocí Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Uvítací obrázek</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Přátelský modrý robot mává vedle názvu Brisvane a úvodu: Tento průvodce odstraní soubory, které už nechcete, a zničí celý jejich obsah. Předaná složka se vyprázdní soubor po souboru a po vyprázdnění se odstraní. Názvy souborů ze systému souborů odstranit nedokáže. Klepnutím na Další vyberete soubory.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Banner Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Banner výrobce: znak se stránkou vycházející v proužcích, vedle názvu Tolmerith a hesla Soubory navždy pryč.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Soubory k vymazání</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Přidat</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Odebrat</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vyprázdnit</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Obrázek průběhu</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Černobílá kresba zmačkaných papírů a potištěného listu pod lupou na světle šedém podkladu.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Kolik souborů se nepodařilo vymazat</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Nevymazané soubory</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Průběh mazání</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Výsledek mazání</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Závěrečný obrázek</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Robot zvedá ruce vedle fajfky a řádků: Proces je dokončen. Všechny soubory jsou vymazány. Na modrém pruhu dole: Děkujeme, že používáte Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;vřít</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Přidejte soubory k vymazání.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>No to je teda zásek!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>No nazdar!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Proces dokončen. Vymazán %n soubor. Pokračujte klepnutím na Další.</numerusform>
            <numerusform>Proces dokončen. Vymazány %n soubory. Pokračujte klepnutím na Další.</numerusform>
            <numerusform>Proces dokončen. Vymazáno %n souborů. Pokračujte klepnutím na Další.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n soubor nebyl vymazán:</numerusform>
            <numerusform>%n soubory nebyly vymazány:</numerusform>
            <numerusform>%n souborů nebylo vymazáno:</numerusform>
        </translation>
    </message>
</context>
</TS>
