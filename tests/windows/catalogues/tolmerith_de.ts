<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Not a real catalogue: a few translations for the lookup's tests, and two
     far too long for their controls, which the fit test must catch. -->
<TS version="2.1" language="de_DE">
<context>
    <name>Look</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished">Größe</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>on the finish page</comment>
        <translation>Zurück &amp;zum Anfang</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter zur nächsten Seite des Assistenten</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n Datei wurde nicht gelöscht:</numerusform>
            <numerusform>%n Dateien wurden nicht gelöscht, obwohl das Programm es mit jeder einzelnen von ihnen lange versucht hat:</numerusform>
        </translation>
    </message>
</context>
</TS>
