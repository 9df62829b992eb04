<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Fitxers esborrats per sempre.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Gràcies per utilitzar Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>El procés ha finalitzat.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Tots els fitxers s&apos;han esborrat.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Aquest assistent suprimeix els fitxers que ja no voleu i en destrueix tot el contingut.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Una carpeta que se li passa es buida fitxer per fitxer i se suprimeix un cop buida. No pot eliminar els noms de fitxer del sistema de fitxers.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Feu clic a Següent per triar els fitxers.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Ús: %1 [FITXER]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Esborra fitxers: obre la finestra del programa amb els FITXERs a la pàgina
d&apos;afegir fitxers. No s&apos;esborra res fins que no s&apos;hi prem Següent.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra aquesta ajuda i surt</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra la versió i surt</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>pren cada argument posterior com un fitxer, fins i tot un
que comenci amb -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Llicència GPLv3+: GNU GPL versió 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Això és programari lliure: podeu modificar-lo i redistribuir-lo.
NO HI HA CAP GARANTIA, en la mesura que ho permeti la llei.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: opció desconeguda «%2» (vegeu «%1 %3»; un fitxer el nom del qual comença amb - va després de %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Enllaç</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Canonada</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Sòcol</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositiu</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>S&apos;ha omès «%1»: les carpetes del sistema, la carpeta personal i les arrels dels sistemes de fitxers no es buiden mai.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>S&apos;ha omès «%1»: no s&apos;ha pogut llegir.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mida</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>No ho tornis a mostrar durant aquesta execució</translation>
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
        <translation>és un enllaç simbòlic; els enllaços no se segueixen</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>és una carpeta; les carpetes no s&apos;esborren</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>és només de lectura; es conserva</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>és una canonada (FIFO); només s&apos;esborren fitxers normals</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>és un sòcol; només s&apos;esborren fitxers normals</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>és un dispositiu; només s&apos;esborren fitxers normals</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>és un enllaç simbòlic o una unió (junction); els enllaços no se segueixen</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>és ocult; es conserva</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>és un fitxer de sistema; es conserva</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>és un dispositiu o una canonada; només s&apos;esborren fitxers de disc</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Esborra amb Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Esborra els fitxers que trieu</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (esborra)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Esborra aquests fitxers amb Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Imatge de benvinguda</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Un robot blau i amable saluda al costat del nom Brisvane i d&apos;una introducció: Aquest assistent suprimeix els fitxers que ja no voleu i en destrueix tot el contingut. Una carpeta que se li passa es buida fitxer per fitxer i se suprimeix un cop buida. No pot eliminar els noms de fitxer del sistema de fitxers. Feu clic a Següent per triar els fitxers.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Bàner de Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>El bàner del fabricant: un emblema d&apos;on surt una pàgina a tires, al costat del nom Tolmerith i l&apos;eslògan Fitxers esborrats per sempre.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Fitxers per esborrar</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Afegeix</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Treu</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Buida</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Imatge del procés</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Un dibuix en blanc i negre de papers arrugats i un full imprès sota una lupa, sobre un fons gris clar.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Quants fitxers no s&apos;han pogut esborrar</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Fitxers no esborrats</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Progrés de l&apos;esborrat</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Resultat de l&apos;esborrat</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Imatge final</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>El robot alça els braços al costat d&apos;una marca i les línies: El procés ha finalitzat. Tots els fitxers s&apos;han esborrat. En una banda blava a sota: Gràcies per utilitzar Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>S&amp;urt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Enrere</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Següent</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Afegiu fitxers per esborrar.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Això s&apos;ha penjat, tio!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Quin desgavell!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Procés finalitzat. S&apos;ha esborrat %n fitxer. Feu clic a Següent per continuar.</numerusform>
            <numerusform>Procés finalitzat. S&apos;han esborrat %n fitxers. Feu clic a Següent per continuar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>No s&apos;ha esborrat %n fitxer:</numerusform>
            <numerusform>No s&apos;han esborrat %n fitxers:</numerusform>
        </translation>
    </message>
</context>
</TS>
