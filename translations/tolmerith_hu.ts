<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>A fájlok végleg eltűntek.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Köszönjük, hogy a Brisvane-t használja.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>A folyamat befejeződött.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Minden fájl törölve.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Ez a varázsló törli a már nem kívánt fájlokat, és teljes tartalmukat megsemmisíti.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Az átadott mappát fájlonként üríti ki, és ha üres, eltávolítja. A fájlneveket nem tudja eltávolítani a fájlrendszerből.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Kattintson a Tovább gombra a fájlok kiválasztásához.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Használat: %1 [FÁJL]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Fájlok törlése: megnyitja a törlőprogram ablakát, a FÁJLokkal a fájlok
hozzáadására szolgáló oldalon. Semmi sem törlődik, amíg ott meg nem
nyomja a Tovább gombot.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>megjeleníti ezt a súgót, és kilép</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>megjeleníti a verziót, és kilép</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>minden utána következő argumentumot fájlnak vesz, akkor is,
ha - jellel kezdődik</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licenc GPLv3+: GNU GPL 3. vagy újabb változat &lt;https://gnu.org/licenses/gpl.html&gt;.
Ez szabad szoftver: szabadon módosíthatja és terjesztheti.
NINCS GARANCIA, a törvény által megengedett mértékig.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: ismeretlen kapcsoló: „%2” (lásd: „%1 %3”; a - jellel kezdődő nevű fájl a %4 után következik)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Cső</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Foglalat</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>„%1” kimaradt: a rendszermappák, a saját mappa és a fájlrendszerek gyökerei soha nem ürülnek ki.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>„%1” kimaradt: nem olvasható.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Ebben a futásban ne jelenjen meg újra</translation>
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
        <translation>szimbolikus hivatkozás; a hivatkozásokat nem követi</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>mappa; mappákat nem töröl</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>csak olvasható; megtartva</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>cső (FIFO); csak közönséges fájlokat töröl</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>foglalat; csak közönséges fájlokat töröl</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>eszköz; csak közönséges fájlokat töröl</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>szimbolikus hivatkozás vagy csomópont (junction); a hivatkozásokat nem követi</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>rejtett; megtartva</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>rendszerfájl; megtartva</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>eszköz vagy cső; csak lemezen lévő fájlokat töröl</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Törlés a Tolmerith-tel</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Törli a kiválasztott fájlokat</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (törlés)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>E fájlok törlése a Tolmerith-tel</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Üdvözlőkép</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Egy barátságos kék robot integet a Brisvane név és egy bevezető mellett: Ez a varázsló törli a már nem kívánt fájlokat, és teljes tartalmukat megsemmisíti. Az átadott mappát fájlonként üríti ki, és ha üres, eltávolítja. A fájlneveket nem tudja eltávolítani a fájlrendszerből. Kattintson a Tovább gombra a fájlok kiválasztásához.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith-szalagcím</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>A gyártó szalagcíme: egy jelkép, amelyből egy lap csíkokban jön ki, a Tolmerith név és a jelmondat mellett: A fájlok végleg eltűntek.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Törlendő fájlok</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Hozzáadás</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Eltávolítás</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Ü&amp;rítés</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>A folyamat képe</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Fekete-fehér rajz gyűrött papírokról és egy nagyító alatti nyomtatott lapról, világosszürke alapon.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Hány fájlt nem sikerült törölni</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Nem törölt fájlok</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Törlés állapota</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>A törlés eredménye</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Záró kép</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>A robot felemeli a karját egy pipa és a sorok mellett: A folyamat befejeződött. Minden fájl törölve. Alul egy kék sávon: Köszönjük, hogy a Brisvane-t használja.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Vissza</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Tovább</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Adja hozzá a törlendő fájlokat.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Na, ez aztán befagyott, haver!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Hát ez remek!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>A folyamat kész. %n fájl törölve. A folytatáshoz kattintson a Tovább gombra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n fájlt nem sikerült törölni:</numerusform>
        </translation>
    </message>
</context>
</TS>
