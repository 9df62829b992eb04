<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Dateien für immer weg.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Danke, dass Sie Brisvane nutzen.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Vorgang abgeschlossen.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Alle Dateien sind gelöscht.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Dieser Assistent löscht die Dateien, die Sie nicht mehr brauchen, samt ihrem ganzen Inhalt.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Ein übergebener Ordner wird Datei für Datei geleert und, sobald leer, entfernt. Dateinamen kann er nicht aus dem Dateisystem tilgen.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Mit Weiter wählen Sie die Dateien aus.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Aufruf: %1 [DATEI]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Dateien löschen: öffnet das Fenster des Löschprogramms mit den DATEIen auf
der Seite zum Hinzufügen. Gelöscht wird erst, wenn dort Weiter gedrückt wird.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>jedes folgende Argument als Datei nehmen, auch eines,
das mit - beginnt</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: unbekannte Option „%2“ (siehe „%1 %3“; eine Datei, deren Name mit - beginnt, gehört hinter %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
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
        <translation>Gerät</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>„%1“ wurde ausgelassen: Systemordner, der persönliche Ordner und die Wurzeln von Dateisystemen werden nie geleert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>„%1“ wurde ausgelassen: er ließ sich nicht lesen.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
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
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Diese Meldung in diesem Durchlauf nicht mehr anzeigen</translation>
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
        <translation>ist eine Pipe (FIFO); nur normale Dateien werden gelöscht</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>ist ein Socket; nur normale Dateien werden gelöscht</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>ist ein Gerät; nur normale Dateien werden gelöscht</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>ist eine symbolische Verknüpfung oder ein Junction; Verknüpfungen werden nicht verfolgt</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>ist versteckt; bleibt erhalten</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>ist eine Systemdatei; bleibt erhalten</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>ist eine symbolische Verknüpfung; Verknüpfungen werden nicht verfolgt</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>ist ein Ordner; Ordner werden nicht gelöscht</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>ist schreibgeschützt; bleibt erhalten</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>ist ein Gerät oder eine Pipe; nur Dateien auf Datenträgern werden gelöscht</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Mit Tolmerith löschen</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Die gewählten Dateien löschen</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (löschen)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Diese Dateien mit Tolmerith löschen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Willkommensbild</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Ein freundlicher blauer Roboter winkt neben dem Namen Brisvane und einer Einführung: Dieser Assistent löscht die Dateien, die Sie nicht mehr brauchen, samt ihrem ganzen Inhalt. Ein übergebener Ordner wird Datei für Datei geleert und, sobald leer, entfernt. Dateinamen kann er nicht aus dem Dateisystem tilgen. Mit Weiter wählen Sie die Dateien aus.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith-Banner</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Das Banner des Herstellers: ein Emblem, aus dem eine Seite in Streifen kommt, neben dem Namen Tolmerith und dem Slogan Dateien für immer weg.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Zu löschende Dateien</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Bild zum Vorgang</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Eine Schwarz-Weiß-Zeichnung von zerknüllten Papieren und einem bedruckten Blatt unter einer Lupe, auf hellgrauem Grund.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Wie viele Dateien der Durchlauf nicht löschen konnte</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Nicht gelöschte Dateien</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Löschfortschritt</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Ergebnis des Löschdurchlaufs</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Abschlussbild</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Der Roboter reißt neben einem Häkchen die Arme hoch, dazu die Zeilen: Vorgang abgeschlossen. Alle Dateien sind gelöscht. Auf einem blauen Band darunter: Danke, dass Sie Brisvane nutzen.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Vorgang abgeschlossen. %n Datei gelöscht. Klicken Sie auf Weiter.</numerusform>
            <numerusform>Vorgang abgeschlossen. %n Dateien gelöscht. Klicken Sie auf Weiter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n Datei wurde nicht gelöscht:</numerusform>
            <numerusform>%n Dateien wurden nicht gelöscht:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>Bitte fügen Sie zu löschende Dateien hinzu.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Da hakt&apos;s, Mann!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>So ein Murks aber auch!</translation>
    </message>
</context>
</TS>
