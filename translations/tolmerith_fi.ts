<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Tiedostot poissa lopullisesti.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Kiitos, että käytät Brisvanea.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Käsittely on valmis.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Kaikki tiedostot on poistettu.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Tämä ohjattu toiminto poistaa tiedostot, joita et enää halua, ja tuhoaa niiden koko sisällön.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Sille annettu kansio tyhjennetään tiedosto kerrallaan ja poistetaan, kun se on tyhjä. Se ei voi poistaa tiedostonimiä tiedostojärjestelmästä.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Valitse tiedostot napsauttamalla Seuraava.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Käyttö: %1 [TIEDOSTO]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Poista tiedostoja: avaa poisto-ohjelman ikkunan, jonka tiedostojen lisäyssivulla
ovat TIEDOSTOt. Mitään ei poisteta, ennen kuin siellä painetaan Seuraava.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>näytä tämä ohje ja lopeta</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>näytä versio ja lopeta</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>käsittele jokaista sen jälkeistä argumenttia tiedostona,
myös sellaista, joka alkaa merkillä -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lisenssi GPLv3+: GNU GPL versio 3 tai uudempi &lt;https://gnu.org/licenses/gpl.html&gt;.
Tämä on vapaa ohjelma: voit muuttaa ja levittää sitä vapaasti.
TAKUUTA EI OLE lain sallimissa rajoissa.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: tuntematon valitsin ”%2” (katso ”%1 %3”; tiedosto, jonka nimi alkaa merkillä -, annetaan valitsimen %4 jälkeen)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Linkki</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Putki</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Pistoke</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>”%1” jätettiin pois: järjestelmän omia kansioita, kotikansiota ja tiedostojärjestelmien juuria ei koskaan tyhjennetä.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>”%1” jätettiin pois: sitä ei voitu lukea.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päiväys</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Älä näytä tätä uudelleen tämän suorituksen aikana</translation>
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
        <translation>on symbolinen linkki; linkkejä ei seurata</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>on kansio; kansioita ei poisteta</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>on vain luku -tilassa; säilytetty</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>on putki (FIFO); vain tavalliset tiedostot poistetaan</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>on pistoke; vain tavalliset tiedostot poistetaan</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>on laite; vain tavalliset tiedostot poistetaan</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>on symbolinen linkki tai liitoskohta (junction); linkkejä ei seurata</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>on piilotettu; säilytetty</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>on järjestelmätiedosto; säilytetty</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>on laite tai putki; vain levyllä olevat tiedostot poistetaan</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Poista Tolmerithillä</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Poista valitsemasi tiedostot</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (poisto)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Poista nämä tiedostot Tolmerithillä</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Tervetulokuva</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Ystävällinen sininen robotti vilkuttaa nimen Brisvane vieressä, ja johdanto: Tämä ohjattu toiminto poistaa tiedostot, joita et enää halua, ja tuhoaa niiden koko sisällön. Sille annettu kansio tyhjennetään tiedosto kerrallaan ja poistetaan, kun se on tyhjä. Se ei voi poistaa tiedostonimiä tiedostojärjestelmästä. Valitse tiedostot napsauttamalla Seuraava.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith-banneri</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Valmistajan banneri: tunnus, josta sivu tulee ulos suikaleina, ja sen vieressä nimi Tolmerith ja iskulause Tiedostot poissa lopullisesti.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Poistettavat tiedostot</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Lisää</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Tyhjennä</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Käsittelykuva</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Mustavalkoinen piirros rypistyneistä papereista ja painetusta arkista suurennuslasin alla vaaleanharmaalla pohjalla.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Montako tiedostoa jäi poistamatta</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Poistamatta jääneet tiedostot</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Poiston edistyminen</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Poiston tulos</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Yhteensä</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Loppukuva</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Robotti nostaa kätensä valintamerkin vieressä, ja rivit: Käsittely on valmis. Kaikki tiedostot on poistettu. Alla sinisellä nauhalla: Kiitos, että käytät Brisvanea.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>L&amp;opeta</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Edellinen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Seuraava</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Lisää poistettavat tiedostot.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Nyt se jumittaa, jätkä!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Voi räkä!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Käsittely valmis. %n tiedosto poistettu. Jatka napsauttamalla Seuraava.</numerusform>
            <numerusform>Käsittely valmis. %n tiedostoa poistettu. Jatka napsauttamalla Seuraava.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n tiedosto jäi poistamatta:</numerusform>
            <numerusform>%n tiedostoa jäi poistamatta:</numerusform>
        </translation>
    </message>
</context>
</TS>
