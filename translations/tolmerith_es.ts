<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Artwork</name>
    <message>
        <source>Files gone for good.</source>
        <translation>Archivos borrados para siempre.</translation>
    </message>
    <message>
        <source>Thank you for using Brisvane.</source>
        <translation>Gracias por usar Brisvane.</translation>
    </message>
    <message>
        <source>The process is complete.</source>
        <translation>El proceso ha terminado.</translation>
    </message>
    <message>
        <source>All files are erased.</source>
        <translation>Todos los archivos se han borrado.</translation>
    </message>
    <message>
        <source>This wizard deletes the files you no longer want and destroys their whole content.</source>
        <translation>Este asistente elimina los archivos que ya no quiere y destruye todo su contenido.</translation>
    </message>
    <message>
        <source>A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system.</source>
        <translation>Una carpeta entregada se vacía archivo por archivo y se quita al quedar vacía. No borra los nombres de archivo del sistema de archivos.</translation>
    </message>
    <message>
        <source>Click Next to choose the files.</source>
        <translation>Haga clic en Siguiente para elegir los archivos.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [FILE]...</source>
        <translation>Uso: %1 [ARCHIVO]...</translation>
    </message>
    <message>
        <source>Erase files: opens the eraser&apos;s window with the FILEs listed on its
add-files page. Nothing is erased until Next is pressed there.</source>
        <translation>Borra archivos: abre la ventana del borrador con los ARCHIVOs en su página
para añadir archivos. No se borra nada hasta pulsar allí Siguiente.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>muestra la versión y sale</translation>
    </message>
    <message>
        <source>take every argument after it as a file, even one
that starts with -</source>
        <translation>toma cada argumento posterior como archivo, aunque
empiece por -</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencia GPLv3+: GNU GPL versión 3 o posterior
&lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: puede modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida permitida por la ley.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos; (see &apos;%1 %3&apos;; a file whose name starts with - goes after %4)</source>
        <translation>%1: opción desconocida «%2» (véase «%1 %3»; un archivo cuyo nombre empieza por - va después de %4)</translation>
    </message>
</context>
<context>
    <name>FileDetails</name>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Tubería</translation>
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
        <translation>Se omitió «%1»: las carpetas del sistema, la carpeta personal y las raíces de los sistemas de archivos nunca se vacían.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was left out: it could not be read.</source>
        <translation>Se omitió «%1»: no se pudo leer.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Don&apos;t show this again during this run</source>
        <translation>No volver a mostrar durante este borrado</translation>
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
        <translation>es una tubería (FIFO); solo se borran archivos normales</translation>
    </message>
    <message>
        <source>is a socket; only plain files are erased</source>
        <translation>es un socket; solo se borran archivos normales</translation>
    </message>
    <message>
        <source>is a device; only plain files are erased</source>
        <translation>es un dispositivo; solo se borran archivos normales</translation>
    </message>
    <message>
        <source>is a symbolic link or junction; links are not followed</source>
        <translation>es un enlace simbólico o una unión; los enlaces no se siguen</translation>
    </message>
    <message>
        <source>is hidden; kept</source>
        <translation>está oculto; se conserva</translation>
    </message>
    <message>
        <source>is a system file; kept</source>
        <translation>es un archivo de sistema; se conserva</translation>
    </message>
    <message>
        <source>is a symbolic link; links are not followed</source>
        <translation>es un enlace simbólico; los enlaces no se siguen</translation>
    </message>
    <message>
        <source>is a folder; folders are not erased</source>
        <translation>es una carpeta; las carpetas no se borran</translation>
    </message>
    <message>
        <source>is read-only; kept</source>
        <translation>es de solo lectura; se conserva</translation>
    </message>
    <message>
        <source>is a device or pipe; only disk files are erased</source>
        <translation>es un dispositivo o una tubería; solo se borran archivos en disco</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Erase with Tolmerith</source>
        <translation>Borrar con Tolmerith</translation>
    </message>
    <message>
        <source>Erase the files you choose</source>
        <translation>Borra los archivos que elija</translation>
    </message>
    <message>
        <source>Tolmerith (erase)</source>
        <translation>Tolmerith (borrar)</translation>
    </message>
    <message>
        <source>Erase these files with Tolmerith</source>
        <translation>Borrar estos archivos con Tolmerith</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome picture</source>
        <translation>Imagen de bienvenida</translation>
    </message>
    <message>
        <source>A friendly blue robot waves beside the name Brisvane and an introduction: This wizard deletes the files you no longer want and destroys their whole content. A folder handed to it is emptied file by file and removed once empty. It cannot remove file names from the file system. Click Next to choose the files.</source>
        <translation>Un simpático robot azul saluda junto al nombre Brisvane y una introducción: Este asistente elimina los archivos que ya no quiere y destruye todo su contenido. Una carpeta entregada se vacía archivo por archivo y se quita al quedar vacía. No borra los nombres de archivo del sistema de archivos. Haga clic en Siguiente para elegir los archivos.</translation>
    </message>
    <message>
        <source>Tolmerith banner</source>
        <translation>Banner de Tolmerith</translation>
    </message>
    <message>
        <source>The maker&apos;s banner: an emblem of a page coming out as strips, beside the name Tolmerith and the slogan Files gone for good.</source>
        <translation>El banner del fabricante: el emblema de una hoja que sale en tiras, junto al nombre Tolmerith y el lema Archivos borrados para siempre.</translation>
    </message>
    <message>
        <source>Files to erase</source>
        <translation>Archivos para borrar</translation>
    </message>
    <message>
        <source>&amp;Add files</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove files</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message>
        <source>Process picture</source>
        <translation>Imagen del proceso</translation>
    </message>
    <message>
        <source>A black-and-white drawing of crumpled papers and a printed sheet under a magnifier, on a light grey ground.</source>
        <translation>Un dibujo en blanco y negro de papeles arrugados y una hoja impresa bajo una lupa, sobre un fondo gris claro.</translation>
    </message>
    <message>
        <source>How many files the run could not erase</source>
        <translation>Cuántos archivos no se pudieron borrar</translation>
    </message>
    <message>
        <source>Files not erased</source>
        <translation>Archivos no borrados</translation>
    </message>
    <message>
        <source>Erase progress</source>
        <translation>Progreso del borrado</translation>
    </message>
    <message>
        <source>Result of the erase run</source>
        <translation>Resultado del borrado</translation>
    </message>
    <message>
        <source>Total files</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Finish picture</source>
        <translation>Imagen final</translation>
    </message>
    <message>
        <source>The robot raises its arms beside a tick and the lines: The process is complete. All files are erased. On a blue band below: Thank you for using Brisvane.</source>
        <translation>El robot levanta los brazos junto a una marca de verificación y las líneas: El proceso ha terminado. Todos los archivos se han borrado. En una franja azul debajo: Gracias por usar Brisvane.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>Unit1</name>
    <message numerus="yes">
        <source>Process Complete. %n files wiped. Click Next to continue.</source>
        <translation>
            <numerusform>Proceso terminado. %n archivo borrado. Haga clic en Siguiente para seguir.</numerusform>
            <numerusform>Proceso terminado. %n archivos borrados. Haga clic en Siguiente para seguir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not erased:</source>
        <translation>
            <numerusform>%n archivo no se borró:</numerusform>
            <numerusform>%n archivos no se borraron:</numerusform>
        </translation>
    </message>
    <message>
        <source>Please add files to erase.</source>
        <translation>Añada los archivos que desea borrar.</translation>
    </message>
    <message>
        <source>Движа глюка, аднака!!!</source>
        <translation>¡¡¡Vaya cuelgue, tío!!!</translation>
    </message>
    <message>
        <source>Ботва, однако!</source>
        <translation>¡Menudo lío, oye!</translation>
    </message>
</context>
</TS>
