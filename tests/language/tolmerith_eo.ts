<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A catalogue for the tests alone: a few texts translated, one of them far
     too long for its button, so that the fit table has a misfit to find. -->
<TS version="2.1" language="eo">
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Eliri</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Sekva paĝo de la sorĉisto</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Forviŝotaj dosieroj</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Nomo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>Ne plu montru tion dum ĉi tiu rulo</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>Ve, fuŝo!!!</translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n dosiero ne estis forviŝita, kaj tiu ĉi linio estas multe tro longa por sia loko en la fenestro:</numerusform>
            <numerusform>%n dosieroj ne estis forviŝitaj, kaj tiu ĉi linio estas multe tro longa por sia loko en la fenestro:</numerusform>
        </translation>
    </message>
</context>
</TS>
