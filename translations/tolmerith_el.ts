<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Τα αρχεία χάθηκαν για πάντα.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Ευχαριστούμε για το Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>Ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Όλα τα αρχεία διαγράφηκαν.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Αυτός ο οδηγός διαγράφει τα αρχεία που δεν θέλετε πια και καταστρέφει όλο το περιεχόμενό τους.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Ένας φάκελος που του δίνεται αδειάζει αρχείο προς αρχείο και αφαιρείται μόλις αδειάσει. Δεν μπορεί να αφαιρέσει ονόματα αρχείων από το σύστημα αρχείων.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Πατήστε Εμπρός για να επιλέξετε τα αρχεία.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Χρήση: %1 [ΑΡΧΕΙΟ]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Διαγραφή αρχείων: ανοίγει το παράθυρο του προγράμματος με τα ΑΡΧΕΙΑ στη σελίδα
προσθήκης αρχείων. Τίποτα δεν διαγράφεται πριν πατηθεί εκεί το Εμπρός.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>εμφάνιση αυτής της βοήθειας και έξοδος</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>εμφάνιση της έκδοσης και έξοδος</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>κάθε όρισμα μετά από αυτό είναι αρχείο, ακόμη και όταν
ξεκινά με -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Άδεια GPLv3+: GNU GPL έκδοση 3 ή νεότερη &lt;https://gnu.org/licenses/gpl.html&gt;.
Αυτό είναι ελεύθερο λογισμικό: είστε ελεύθεροι να το αλλάξετε και να το αναδιανείμετε.
Δεν παρέχεται ΚΑΜΙΑ ΕΓΓΥΗΣΗ, στον βαθμό που επιτρέπει ο νόμος.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: άγνωστη επιλογή «%2» (δείτε «%1 %3»· ένα αρχείο με όνομα που αρχίζει με - μπαίνει μετά το %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Σύνδεσμος</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Διοχέτευση</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Υποδοχή</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>Το «%1» παραλείφθηκε: οι φάκελοι του ίδιου του συστήματος, ο προσωπικός φάκελος και οι ρίζες των συστημάτων αρχείων δεν αδειάζουν ποτέ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>Το «%1» παραλείφθηκε: δεν ήταν δυνατή η ανάγνωσή του.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημ/νία</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Αντιγραφή</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Να μην εμφανιστεί ξανά σε αυτή την εκτέλεση</translation>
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
        <translation>είναι συμβολικός σύνδεσμος· οι σύνδεσμοι δεν ακολουθούνται</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>είναι φάκελος· οι φάκελοι δεν διαγράφονται</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>είναι μόνο για ανάγνωση· διατηρείται</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>είναι διοχέτευση (FIFO)· διαγράφονται μόνο απλά αρχεία</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>είναι υποδοχή· διαγράφονται μόνο απλά αρχεία</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>είναι συσκευή· διαγράφονται μόνο απλά αρχεία</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>είναι συμβολικός σύνδεσμος ή σημείο σύνδεσης· οι σύνδεσμοι δεν ακολουθούνται</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>είναι κρυφό· διατηρείται</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>είναι αρχείο συστήματος· διατηρείται</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>είναι συσκευή ή διοχέτευση· διαγράφονται μόνο αρχεία δίσκου</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Διαγραφή με το Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Διαγραφή των αρχείων που επιλέγετε</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (διαγραφή)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Διαγραφή αυτών των αρχείων με το Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Εικόνα καλωσορίσματος</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Ένα φιλικό μπλε ρομπότ χαιρετά δίπλα στο όνομα Brisvane και σε μια εισαγωγή: Αυτός ο οδηγός διαγράφει τα αρχεία που δεν θέλετε πια και καταστρέφει όλο το περιεχόμενό τους. Ένας φάκελος που του δίνεται αδειάζει αρχείο προς αρχείο και αφαιρείται μόλις αδειάσει. Δεν μπορεί να αφαιρέσει ονόματα αρχείων από το σύστημα αρχείων. Πατήστε Εμπρός για να επιλέξετε τα αρχεία.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Πανό Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Το πανό του κατασκευαστή: ένα έμβλημα με μια σελίδα που βγαίνει σε λωρίδες, δίπλα στο όνομα Tolmerith και στο σύνθημα Τα αρχεία χάθηκαν για πάντα.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Αρχεία για διαγραφή</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Βάλε</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>Βγ&amp;άλε</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Κενό</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Εικόνα επεξεργασίας</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Ένα ασπρόμαυρο σχέδιο με τσαλακωμένα χαρτιά και ένα τυπωμένο φύλλο κάτω από έναν μεγεθυντικό φακό, σε ανοιχτό γκρι φόντο.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Πόσα αρχεία δεν μπόρεσε να διαγράψει η εκτέλεση</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Αρχεία που δεν διαγράφηκαν</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Πρόοδος διαγραφής</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Αποτέλεσμα της διαγραφής</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Εικόνα ολοκλήρωσης</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>Το ρομπότ σηκώνει τα χέρια του δίπλα σε ένα σημάδι επιλογής και τις γραμμές: Ολοκληρώθηκε. Όλα τα αρχεία διαγράφηκαν. Σε μια μπλε ταινία από κάτω: Ευχαριστούμε για το Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Πίσω</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Ε&amp;μπρός</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Τέλος</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>Προσθέστε αρχεία για διαγραφή.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Ωχ, τα κάναμε θάλασσα!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>Άντε πάλι, χάλια!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Διαγράφηκε %n αρχείο. Πατήστε Εμπρός.</numerusform>
            <numerusform>Διαγράφηκαν %n αρχεία. Πατήστε Εμπρός.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n αρχείο δεν διαγράφηκε:</numerusform>
            <numerusform>%n αρχεία δεν διαγράφηκαν:</numerusform>
        </translation>
    </message>
</context>
</TS>
