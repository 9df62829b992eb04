<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>फ़ाइलें हमेशा के लिए गईं।</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Brisvane इस्तेमाल करने के लिए धन्यवाद।</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>प्रक्रिया पूरी हुई।</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>सभी फ़ाइलें मिटा दी गई हैं।</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>यह विज़ार्ड वे फ़ाइलें हटाता है जो आप अब नहीं चाहते, और उनकी पूरी सामग्री नष्ट कर देता है।</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>इसे सौंपा गया फ़ोल्डर एक-एक फ़ाइल करके खाली किया जाता है और खाली होते ही हटा दिया जाता है। यह फ़ाइल सिस्टम से फ़ाइलों के नाम नहीं हटा सकता।</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>फ़ाइलें चुनने के लिए आगे पर क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>उपयोग: %1 [फ़ाइल]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>फ़ाइलें मिटाएँ: मिटाने वाले प्रोग्राम की विंडो खोलता है, जिसके फ़ाइलें जोड़ने वाले पृष्ठ पर
ये फ़ाइलें सूचीबद्ध होती हैं। वहाँ आगे दबाने तक कुछ भी नहीं मिटाया जाता।</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>यह सहायता दिखाएँ और बाहर निकलें</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>संस्करण दिखाएँ और बाहर निकलें</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>इसके बाद के हर तर्क को फ़ाइल मानें, चाहे वह
- से शुरू होता हो</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>लाइसेंस GPLv3+: GNU GPL संस्करण 3 या बाद का &lt;https://gnu.org/licenses/gpl.html&gt;।
यह मुक्त सॉफ़्टवेयर है: आप इसे बदलने और फिर से बाँटने के लिए स्वतंत्र हैं।
क़ानून द्वारा अनुमत सीमा तक, कोई वारंटी नहीं है।</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: अज्ञात विकल्प &apos;%2&apos; (&apos;%1 %3&apos; देखें; जिस फ़ाइल का नाम - से शुरू होता है, वह %4 के बाद आती है)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>पाइप</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>सॉकेट</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>डिवाइस</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation>&quot;%1&quot; छोड़ दिया गया: सिस्टम के अपने फ़ोल्डर, होम फ़ोल्डर और फ़ाइल सिस्टम के रूट कभी खाली नहीं किए जाते।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>&quot;%1&quot; छोड़ दिया गया: इसे पढ़ा नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>दिनांक</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करें(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>इस बार यह दोबारा न दिखाएँ</translation>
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
        <translation>सिम्बॉलिक लिंक है; लिंक का पालन नहीं किया जाता</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>फ़ोल्डर है; फ़ोल्डर नहीं मिटाए जाते</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>केवल-पठनीय है; रखी गई</translation>
    </message>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation>पाइप (FIFO) है; केवल सामान्य फ़ाइलें मिटाई जाती हैं</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>सॉकेट है; केवल सामान्य फ़ाइलें मिटाई जाती हैं</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>डिवाइस है; केवल सामान्य फ़ाइलें मिटाई जाती हैं</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>सिम्बॉलिक लिंक या जंक्शन है; लिंक का पालन नहीं किया जाता</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>छिपी हुई है; रखी गई</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>सिस्टम फ़ाइल है; रखी गई</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>डिवाइस या पाइप है; केवल डिस्क की फ़ाइलें मिटाई जाती हैं</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Tolmerith से मिटाएँ</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>अपनी चुनी हुई फ़ाइलें मिटाएँ</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (मिटाएँ)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>इन फ़ाइलों को Tolmerith से मिटाएँ</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>स्वागत चित्र</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>एक दोस्ताना नीला रोबोट Brisvane नाम और एक परिचय के पास हाथ हिलाता है: यह विज़ार्ड वे फ़ाइलें हटाता है जो आप अब नहीं चाहते, और उनकी पूरी सामग्री नष्ट कर देता है। इसे सौंपा गया फ़ोल्डर एक-एक फ़ाइल करके खाली किया जाता है और खाली होते ही हटा दिया जाता है। यह फ़ाइल सिस्टम से फ़ाइलों के नाम नहीं हटा सकता। फ़ाइलें चुनने के लिए आगे पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Tolmerith बैनर</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>निर्माता का बैनर: पट्टियों में कटकर निकलते पन्ने का प्रतीक, Tolmerith नाम और यह नारा: फ़ाइलें हमेशा के लिए गईं।</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>मिटाने के लिए फ़ाइलें</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>जोड़ें(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>हटाएँ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>साफ़ करें(&amp;C)</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>प्रक्रिया चित्र</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>हल्की धूसर पृष्ठभूमि पर मुड़े-तुड़े काग़ज़ों और आवर्धक लेंस के नीचे एक छपे पन्ने का श्वेत-श्याम चित्र।</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>इस बार कितनी फ़ाइलें नहीं मिटाई जा सकीं</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>न मिटाई गई फ़ाइलें</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>मिटाने की प्रगति</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>मिटाने का परिणाम</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>कुल फ़ाइलें</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>समापन चित्र</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>रोबोट एक सही के निशान के पास अपनी बाँहें उठाता है, साथ में ये पंक्तियाँ: प्रक्रिया पूरी हुई। सभी फ़ाइलें मिटा दी गई हैं। नीचे एक नीली पट्टी पर: Brisvane इस्तेमाल करने के लिए धन्यवाद।</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>निकास(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>पीछे(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>आगे(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Please add files to erase.</source>
        <translation>कृपया मिटाने के लिए फ़ाइलें जोड़ें।</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>अरे बाप रे, गड़बड़ हो गई!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>लो, फिर गड़बड़!</translation>
    </message>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>प्रक्रिया पूरी हुई। %n फ़ाइल मिटाई गई। जारी रखने के लिए आगे पर क्लिक करें।</numerusform>
            <numerusform>प्रक्रिया पूरी हुई। %n फ़ाइलें मिटाई गईं। जारी रखने के लिए आगे पर क्लिक करें।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n फ़ाइल नहीं मिटाई गई:</numerusform>
            <numerusform>%n फ़ाइलें नहीं मिटाई गईं:</numerusform>
        </translation>
    </message>
</context>
</TS>
