<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Fișiere șterse definitiv.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Vă mulțumim că folosiți Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Procesul s-a încheiat.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Toate fișierele sunt șterse.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Acest asistent șterge fișierele de care nu mai aveți nevoie și le distruge tot conținutul.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Un dosar primit este golit fișier cu fișier și eliminat când rămâne gol. Nu poate elimina numele fișierelor din sistemul de fișiere.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Faceți clic pe Înainte pentru a alege fișierele.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Utilizare: %1 [FIȘIER]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Șterge fișiere: deschide fereastra programului cu FIȘIERele listate pe pagina
de adăugare a fișierelor. Nimic nu este șters până nu apăsați acolo Înainte.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afișează acest ajutor și iese</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afișează versiunea și iese</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>ia fiecare argument de după el drept fișier, chiar și unul
care începe cu -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licență GPLv3+: GNU GPL versiunea 3 sau ulterioară &lt;https://gnu.org/licenses/gpl.html&gt;.
Acesta este software liber: sunteți liber să îl modificați și să îl redistribuiți.
NU EXISTĂ NICIO GARANȚIE, în limitele permise de lege.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: opțiune necunoscută „%2” (vedeți „%1 %3”; un fișier al cărui nume începe cu - se pune după %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>„%1” a fost omis: dosarele proprii ale sistemului, dosarul personal și rădăcinile sistemelor de fișiere nu sunt golite niciodată.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>„%1” a fost omis: nu a putut fi citit.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiere</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Nu mai afișa în timpul acestei rulări</translation>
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
        <translation>este o legătură simbolică; legăturile nu sunt urmate</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>este un dosar; dosarele nu sunt șterse</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>este doar în citire; păstrat</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>este un canal (FIFO); se șterg doar fișierele obișnuite</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>este un socket; se șterg doar fișierele obișnuite</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>este un dispozitiv; se șterg doar fișierele obișnuite</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>este o legătură simbolică sau o joncțiune (junction); legăturile nu sunt urmate</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>este ascuns; păstrat</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>este un fișier de sistem; păstrat</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>este un dispozitiv sau un canal; se șterg doar fișierele de pe disc</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Ștergere cu Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Șterge fișierele pe care le alegeți</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (ștergere)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Ștergeți aceste fișiere cu Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Imagine de bun venit</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Un robot albastru prietenos face cu mâna lângă numele Brisvane și o introducere: Acest asistent șterge fișierele de care nu mai aveți nevoie și le distruge tot conținutul. Un dosar primit este golit fișier cu fișier și eliminat când rămâne gol. Nu poate elimina numele fișierelor din sistemul de fișiere. Faceți clic pe Înainte pentru a alege fișierele.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Bannerul Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Bannerul producătorului: o emblemă din care iese o pagină în fâșii, lângă numele Tolmerith și sloganul Fișiere șterse definitiv.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Fișiere de șters</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Adăugare</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Eliminare</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Golire</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Imaginea procesului</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Un desen alb-negru cu hârtii mototolite și o foaie tipărită sub o lupă, pe un fond gri deschis.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Câte fișiere nu au putut fi șterse</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Fișiere neșterse</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Progresul ștergerii</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Rezultatul ștergerii</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Imagine de final</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Robotul ridică brațele lângă o bifă și rândurile: Procesul s-a încheiat. Toate fișierele sunt șterse. Pe o bandă albastră dedesubt: Vă mulțumim că folosiți Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Îna&amp;poi</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Î&amp;nainte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>În&amp;chide</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Adăugați fișierele de șters.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>S-a blocat chestia, frate!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Ce mai belea!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Proces încheiat. %n fișier șters. Faceți clic pe Înainte pentru a continua.</numerusform>
            <numerusform>Proces încheiat. %n fișiere șterse. Faceți clic pe Înainte pentru a continua.</numerusform>
            <numerusform>Proces încheiat. %n de fișiere șterse. Faceți clic pe Înainte pentru a continua.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n fișier nu a fost șters:</numerusform>
            <numerusform>%n fișiere nu au fost șterse:</numerusform>
            <numerusform>%n de fișiere nu au fost șterse:</numerusform>
        </translation>
    </message>
</context>
</TS>
