<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>File spariti per sempre.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Grazie per aver usato Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Operazione completata.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Tutti i file sono cancellati.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Questa procedura elimina i file che non ti servono più e ne distrugge tutto il contenuto.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Una cartella ricevuta viene svuotata file per file e rimossa quando è vuota. Non può rimuovere i nomi dei file dal file system.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Fai clic su Avanti per scegliere i file.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Uso: %1 [FILE]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Cancella file: apre la finestra del programma con i FILE elencati nella sua
pagina di aggiunta. Nulla viene cancellato finché lì non si preme Avanti.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>considera ogni argomento successivo come un file,
anche se inizia con -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licenza GPLv3+: GNU GPL versione 3 o successiva
&lt;https://gnu.org/licenses/gpl.html&gt;.
Questo è software libero: lo si può modificare e ridistribuire.
NON c&apos;è ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: opzione sconosciuta «%2» (vedere «%1 %3»; un file il cui nome inizia con - va dopo %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>«%1» è stata esclusa: le cartelle di sistema, la cartella home e le radici dei file system non vengono mai svuotate.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>«%1» è stata esclusa: non è stato possibile leggerla.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>Non mostrare più durante questa cancellazione</translation>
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
        <translation>è una pipe (FIFO); si cancellano solo i file normali</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>è un socket; si cancellano solo i file normali</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>è un dispositivo; si cancellano solo i file normali</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>è un collegamento simbolico o una giunzione; i collegamenti non vengono seguiti</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>è nascosto; mantenuto</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>è un file di sistema; mantenuto</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>è un collegamento simbolico; i collegamenti non vengono seguiti</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>è una cartella; le cartelle non vengono cancellate</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>è di sola lettura; mantenuto</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>è un dispositivo o una pipe; si cancellano solo i file su disco</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Cancella con Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Cancella i file scelti</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (cancella)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Cancella questi file con Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Immagine di benvenuto</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Un simpatico robot blu saluta accanto al nome Brisvane e a un&apos;introduzione: Questa procedura elimina i file che non ti servono più e ne distrugge tutto il contenuto. Una cartella ricevuta viene svuotata file per file e rimossa quando è vuota. Non può rimuovere i nomi dei file dal file system. Fai clic su Avanti per scegliere i file.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Banner di Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Il banner del produttore: l&apos;emblema di un foglio che esce a strisce, accanto al nome Tolmerith e al motto File spariti per sempre.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>File da cancellare</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>A&amp;ggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Svuota lista</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Immagine dell&apos;operazione</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Un disegno in bianco e nero di fogli accartocciati e di un foglio stampato sotto una lente, su fondo grigio chiaro.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Quanti file l&apos;operazione non ha potuto cancellare</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>File non cancellati</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Avanzamento della cancellazione</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Esito della cancellazione</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Immagine finale</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Il robot alza le braccia accanto a un segno di spunta e alle righe: Operazione completata. Tutti i file sono cancellati. Su una fascia blu in basso: Grazie per aver usato Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Operazione completata. %n file cancellato. Fai clic su Avanti per continuare.</numerusform>
            <numerusform>Operazione completata. %n file cancellati. Fai clic su Avanti per continuare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n file non è stato cancellato:</numerusform>
            <numerusform>%n file non sono stati cancellati:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>Aggiungi i file da cancellare.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Che casino, raga!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Che pasticcio, eh!</translation>
    </message>
</context>
</TS>
