<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A German catalogue with one of each fault the check must catch; most texts are left out. -->
<TS version="2.1" language="de_DE">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Dateien für immer weg.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Danke fürs Benutzen.</translation>
    </message>
</context>
<context>
    <name>HandedOver</name>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>„%2“ wurde ausgelassen: er ließ sich nicht lesen.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>Das Banner des Herstellers: ein Emblem, aus dem eine Seite in Streifen kommt, neben dem Namen Tolmerith und dem Slogan Weg damit.</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>Datei &amp;beifügen</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation type="unfinished">Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>Dateien nicht gelöscht:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add the files to erase.</source>
        <translation>Bitte fügen Sie zu löschende Dateien hinzu.</translation>
    </message>
</context>
</TS>
