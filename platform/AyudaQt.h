// The help viewer behind the Qt interaction: one viewer per program over the help
// built beside the programs (<programs folder>/ayuda/ayuda.qch).
#pragma once

#include <string>

#include <QString>

#include "platform/Interaccion.h"

namespace plat {

class VisorAyuda;

// The plain message shown when a topic is missing, naming the file and topic.
std::string textoAyudaAusente(const PedidoAyuda& pedido);

// The compressed help beside the running program.
QString archivoAyudaInstalada();
// Where the program keeps its help collection and search index (per user, rebuilt freely).
QString carpetaCacheAyuda();

// The program's viewer, made at the first request and reused by every later one.
VisorAyuda& visorDelPrograma();
// Deletes the program's viewer if one was made, waiting for its engine's background work
// (done when the program quits; a test without an event loop calls it itself).
void cierraVisorDelPrograma();

// Opens the topic in the program's viewer, or says which file and topic were asked for.
void muestraAyuda(const PedidoAyuda& pedido);

}  // namespace plat
