# Writes lormi's manual page from its own help text, so the two never disagree:
# "lormi --ayuda" for the description and "lormi ORDEN --ayuda" for each command.
# cmake -DLORMI=<program> -DSALIDA=<lormi.1> -DVERSION=<x.y> -P ManualLormi.cmake

function(ayuda_de resultado)
  execute_process(COMMAND ${LORMI} ${ARGN} OUTPUT_VARIABLE texto RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "lormi ${ARGN}: salida ${codigo}")
  endif()
  set(${resultado} "${texto}" PARENT_SCOPE)
endfunction()

# Text shown as it is, in a no-fill block: backslashes and lines that start with a
# dot or an apostrophe are escaped so that roff takes them as text.
function(como_roff resultado texto)
  string(REPLACE "\\" "\\e" texto "${texto}")
  string(REPLACE "-" "\\-" texto "${texto}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" texto "${texto}")
  set(${resultado} ".nf\n${texto}\n.fi\n" PARENT_SCOPE)
endfunction()

ayuda_de(general --ayuda)
# The commands are the indented first words of the "Órdenes:" block.
string(REGEX MATCH "Órdenes:\n(  [a-z]+ [^\n]*\n)+" bloque "${general}")
string(REGEX MATCHALL "\n  [a-z]+" ordenes "${bloque}")
if(NOT ordenes)
  message(FATAL_ERROR "lormi --ayuda no lista sus órdenes")
endif()

como_roff(descripcion "${general}")
set(pagina ".\\\" Generated from lormi's own help text; edit lormi/AyudaLormi.cpp instead.\n")
string(APPEND pagina ".TH LORMI 1 \"\" \"redes-neuronales ${VERSION}\" \"Órdenes de usuario\"\n")
string(APPEND pagina ".SH NOMBRE\nlormi \\- el trabajo del entrenador y del simulador sin ventanas\n")
string(APPEND pagina ".SH SINOPSIS\n.B lormi\n.I ORDEN\n[\\fIOPCIONES\\fR] \\fIARCHIVOS\\fR...\n")
string(APPEND pagina ".SH DESCRIPCIÓN\n${descripcion}")
string(APPEND pagina ".SH ÓRDENES\n")
foreach(linea IN LISTS ordenes)
  string(STRIP "${linea}" orden)
  ayuda_de(texto ${orden} --ayuda)
  como_roff(cuerpo "${texto}")
  string(APPEND pagina ".SS ${orden}\n${cuerpo}")
endforeach()
file(WRITE ${SALIDA} "${pagina}")
