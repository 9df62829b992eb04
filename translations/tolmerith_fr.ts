<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Fichiers effacés pour de bon.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Merci d&apos;avoir utilisé Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Opération terminée.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Tous les fichiers sont effacés.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Cet assistant supprime les fichiers dont vous ne voulez plus et détruit tout leur contenu.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Un dossier confié est vidé fichier par fichier et supprimé une fois vide. Il ne peut pas effacer les noms de fichiers du système de fichiers.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Cliquez sur Suivant pour choisir les fichiers.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Usage : %1 [FICHIER]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Efface des fichiers : ouvre la fenêtre de l&apos;effaceur avec les FICHIERs listés
sur sa page d&apos;ajout. Rien n&apos;est effacé avant d&apos;y appuyer sur Suivant.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>prendre chaque argument suivant comme un fichier,
même s&apos;il commence par -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence GPLv3+ : GNU GPL version 3 ou ultérieure
&lt;https://gnu.org/licenses/gpl.html&gt;.
C&apos;est un logiciel libre : vous pouvez le modifier et le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1 : option inconnue « %2 » (voir « %1 %3 » ; un fichier dont le nom commence par - se place après %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>« %1 » a été ignoré : les dossiers du système, le dossier personnel et les racines des systèmes de fichiers ne sont jamais vidés.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>« %1 » a été ignoré : il n&apos;a pas pu être lu.</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Ne plus afficher pendant cet effacement</translation>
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
        <translation>est un tube (FIFO) ; seuls les fichiers ordinaires sont effacés</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>est un socket ; seuls les fichiers ordinaires sont effacés</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>est un périphérique ; seuls les fichiers ordinaires sont effacés</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>est un lien symbolique ou une jonction ; les liens ne sont pas suivis</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>est caché ; conservé</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>est un fichier système ; conservé</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>est un lien symbolique ; les liens ne sont pas suivis</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>est un dossier ; les dossiers ne sont pas effacés</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>est en lecture seule ; conservé</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>est un périphérique ou un tube ; seuls les fichiers sur disque sont effacés</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Effacer avec Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Effacer les fichiers choisis</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (effacer)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Effacer ces fichiers avec Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Image d&apos;accueil</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Un sympathique robot bleu fait signe à côté du nom Brisvane et d&apos;une présentation : Cet assistant supprime les fichiers dont vous ne voulez plus et détruit tout leur contenu. Un dossier confié est vidé fichier par fichier et supprimé une fois vide. Il ne peut pas effacer les noms de fichiers du système de fichiers. Cliquez sur Suivant pour choisir les fichiers.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Bannière Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>La bannière de l&apos;éditeur : l&apos;emblème d&apos;une page qui sort en bandes, à côté du nom Tolmerith et du slogan Fichiers effacés pour de bon.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Fichiers à effacer</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Image du traitement</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Un dessin en noir et blanc de papiers froissés et d&apos;une feuille imprimée sous une loupe, sur un fond gris clair.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Nombre de fichiers que l&apos;opération n&apos;a pas pu effacer</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Fichiers non effacés</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Progression de l&apos;effacement</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Résultat de l&apos;effacement</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Image de fin</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Le robot lève les bras à côté d&apos;une coche et des lignes : Opération terminée. Tous les fichiers sont effacés. Sur une bande bleue en dessous : Merci d&apos;avoir utilisé Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Opération terminée. %n fichier effacé. Cliquez sur Suivant pour continuer.</numerusform>
            <numerusform>Opération terminée. %n fichiers effacés. Cliquez sur Suivant pour continuer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été effacé :</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été effacés :</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>Veuillez ajouter des fichiers à effacer.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Ça bugue grave, mec !!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Quelle galère, dis donc !</translation>
    </message>
</context>
</TS>
