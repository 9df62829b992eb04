<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: the system&apos;s own folders, the home folder and the roots of file systems are never emptied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>is a pipe (FIFO); only plain files are erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
