/*
 * Goes over the same text twice: once field by field, to learn the line of every record and the
 * first fault, and once through the core's own reader, whose verdict decides whether the file is
 * accepted. In the first pass tokens are converted with the core's number readers and each record
 * is handed to a verifier, while lines and warnings gather in RegistrosRed. The network itself
 * comes from the second pass and is stored only when both agree. A separate search over those
 * records explains a network that is not layered by its shortest cycle, using the stored lines to
 * point into the file.
 */
#include "DiagnosticoRed.h"

#include <cctype>
#include <map>
#include <queue>
#include <span>
#include <sstream>

#include "Archivos.h"
#include "GRILLA.h"
#include "TextoNumeros.h"
#include "VerificaRed.h"
#include "Vexdraco.h"

namespace lormi {

namespace {

constexpr const char* kMagia = "ZE_Lormi";

// One whitespace-delimited token of the file and the line it stands on.
struct Ficha {
  std::string texto;
  std::size_t linea;
};

// The tokens after the first line, as the reader's stream takes them.
class Fichas {
 public:
  // Keeps a reference to the text, which must outlive this object. 'desde' is the offset where
  // line 'lineaInicial' begins; the two have to match or every reported line is shifted.
  Fichas(const std::string& texto, std::size_t desde, std::size_t lineaInicial)
      : Texto(texto), Pos(desde), Linea(lineaInicial) {}

  // The next token; false at the end of the text.
  bool siguiente(Ficha& f) {
    while (Pos < Texto.size() && std::isspace(static_cast<unsigned char>(Texto[Pos]))) avanza();
    if (Pos == Texto.size()) return false;
    f.linea = Linea;
    Ultima = Linea;
    // A token holds no whitespace, so no line end can be skipped here and Pos may advance without
    // avanza's line count.
    const std::size_t inicio = Pos;
    while (Pos < Texto.size() && !std::isspace(static_cast<unsigned char>(Texto[Pos]))) ++Pos;
    f.texto = Texto.substr(inicio, Pos - inicio);
    return true;
  }
  // True right after a token only when not even a line end follows it.
  bool alFinal() const { return Pos == Texto.size(); }
  // Where a missing token is reported: the line of the last one read (not the
  // empty line after the last line end), or the current line before any.
  std::size_t linea() const { return Ultima != 0 ? Ultima : Linea; }

 private:
  void avanza() {
    if (Texto[Pos] == '\n') ++Linea;
    ++Pos;
  }
  const std::string& Texto;
  std::size_t Pos;
  std::size_t Linea;
  // 0 means that no token has been read yet.
  std::size_t Ultima = 0;
};

// How each field of a record is read: the core's own token readers.
enum class Clase { Natural, ConSigno, Real };

struct Campo {
  const char* nombre;
  Clase clase;
};

// In file order. A position here is both the index into the values campos returns and, plus one,
// the field number in the messages, so reordering an entry also means changing the v[...] uses in
// neurona.
constexpr Campo kCamposNeurona[] = {
    {"ID", Clase::Natural},        {"umbral", Clase::Real},
    {"tipo", Clase::Natural},      {"función de activación", Clase::Natural},
    {"umbral fijo", Clase::Natural}, {"columna X", Clase::ConSigno},
    {"fila Y", Clase::ConSigno},
};
// Same rule as above, for conexion; esOtraConexion also uses it to recognise a record past the
// count.
constexpr Campo kCamposConexion[] = {
    {"desde", Clase::Natural}, {"hasta", Clase::Natural},
    {"peso", Clase::Real},     {"fija", Clase::Natural},
};

// Every kind ends in a double. Whole fields are limited to 16 bits, which a double holds exactly,
// so the casts back in neurona and conexion lose nothing.
bool leeCampo(const Ficha& f, Clase clase, double& valor) {
  std::istringstream s(f.texto);
  std::uint32_t natural = 0;
  std::int32_t conSigno = 0;
  switch (clase) {
    case Clase::Natural:
      if (!leeEntero(s, UINT16_MAX, natural)) return false;
      valor = natural;
      return true;
    case Clase::ConSigno:
      if (!leeEnteroConSigno(s, INT16_MIN, INT16_MAX, conSigno)) return false;
      valor = conSigno;
      return true;
    case Clase::Real:
      return leeReal(s, valor);
  }
  return false;
}

std::string esperado(Clase clase) {
  switch (clase) {
    case Clase::Natural: return "un entero sin signo de 0 a 65535";
    case Clase::ConSigno: return "un entero de -32768 a 32767";
    case Clase::Real: return "un número decimal";
  }
  return "";
}

// The walk over the file: fills the lines of every record and stops at the first
// fault with the line and field it names.
class Recorrido {
 public:
  Recorrido(const std::string& ruta, const std::string& texto, RegistrosRed& r)
      : Ruta(ruta), Texto(texto), R(r) {}

  // Checks in file order and returns at the first fault, so a message is never about something
  // that follows an earlier error. By then R may already hold the lines and warnings of the
  // records before it.
  Fallo recorre() {
    std::size_t finPrimera = Texto.find('\n');
    // Without any line end this takes the whole text, so a one-line file is first judged on its
    // content and only then told that it ends too soon.
    std::string primera = Texto.substr(0, finPrimera);
    if (!primera.empty() && primera.back() == '\r') primera.pop_back();
    if (primera != kMagia) return mal(1, explicaMagia(primera));
    if (finPrimera == std::string::npos) return mal(1, "el archivo termina en la primera línea");
    Fichas fichas(Texto, finPrimera + 1, 2);
    std::uint32_t neuronas = 0, conexiones = 0;
    if (Fallo f = cuenta(fichas, "neuronas", neuronas); !f.ok()) return f;
    if (Fallo f = cuenta(fichas, "conexiones", conexiones); !f.ok()) return f;
    // "0 0" ending the text right at the last digit is refused here; the same counts followed by a
    // line end go on.
    if (fichas.alFinal())
      return mal(fichas.linea(), "el archivo termina justo después de las cuentas, sin fin de línea");
    // cuenta has limited the value to 65535, so the cast keeps it whole.
    VerificadorRed verificador(static_cast<std::uint16_t>(neuronas));
    // The counters are 32 bits wide on purpose: with 65535 records a 16-bit one would wrap to 0
    // and the loop would not end.
    for (std::uint32_t i = 1; i <= neuronas; ++i)
      if (Fallo f = neurona(fichas, i, neuronas, verificador); !f.ok()) return f;
    for (std::uint32_t k = 1; k <= conexiones; ++k)
      if (Fallo f = conexion(fichas, k, conexiones, neuronas, verificador); !f.ok()) return f;
    // Leftover text does not fail the walk. Four tokens that read as a connection are reported as
    // a wrong count; anything else becomes an ordinary warning.
    Ficha sobra;
    if (!fichas.siguiente(sobra)) return bien();
    if (esOtraConexion(sobra, fichas))
      R.cuentaQueMiente = AvisoRed{
          sobra.linea, "la cuenta de conexiones dice " + std::to_string(conexiones) +
                           " y el archivo tiene más: la conexión de esta línea y las que siguen no "
                           "se leen (corrija la cuenta de la línea 2)"};
    else
      R.avisos.push_back({sobra.linea, "hay texto después del último registro; los programas no lo leen"});
    return bien();
  }

 private:
  // True when 'primera' and the tokens after it make a whole connection record.
  static bool esOtraConexion(const Ficha& primera, Fichas& fichas) {
    // The first token has already been taken from 'fichas', so only the other three are pulled.
    // This uses them up, which is fine because the walk ends here.
    Ficha f = primera;
    for (std::size_t c = 0; c < std::size(kCamposConexion); ++c) {
      double v = 0;
      if (c > 0 && !fichas.siguiente(f)) return false;
      if (!leeCampo(f, kCamposConexion[c].clase, v)) return false;
    }
    return true;
  }

  // Every fault of the walk goes through here, so a hint set while reading the counts is also
  // added to faults found much later, which may be its consequence.
  Fallo mal(std::size_t linea, const std::string& mensaje) {
    return falla(Salida::RedInvalida, mensaje + Pista, Ruta, linea);
  }

  static std::string explicaMagia(const std::string& primera) {
    // The line is already refused; what follows only picks the most useful wording.
    std::string sinBlancos = primera;
    while (!sinBlancos.empty() && std::isspace(static_cast<unsigned char>(sinBlancos.back())))
      sinBlancos.pop_back();
    if (sinBlancos == kMagia)
      return "la primera línea debe ser exactamente «ZE_Lormi»: sobran blancos al final";
    std::string minusculas;
    for (char c : primera) minusculas += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (minusculas == "ze_lormi")
      return "la primera línea debe ser «ZE_Lormi», con esas mayúsculas";
    return "no es un archivo de red: la primera línea debe ser «ZE_Lormi»";
  }

  Fallo cuenta(Fichas& fichas, const char* que, std::uint32_t& valor) {
    Ficha f;
    if (!fichas.siguiente(f))
      return mal(fichas.linea(), std::string("falta la cuenta de ") + que);
    // A count line of blanks is what a save stopped before its end leaves behind;
    // the reader then takes the first numbers it meets for the counts. A count line
    // with one count is not blank: the reader takes the next line's first number.
    if (f.linea > 2 && Pista.empty())
      Pista = LineaPrimeraCuenta == 0
                  ? " (la línea 2, que debería dar las cuentas, está en blanco: ¿se interrumpió "
                    "el guardado?)"
                  : " (la línea 2 da solo la cuenta de neuronas: se tomó «" + f.texto +
                        "», de la línea " + std::to_string(f.linea) +
                        ", como la cuenta de conexiones)";
    if (LineaPrimeraCuenta == 0) LineaPrimeraCuenta = f.linea;
    std::istringstream s(f.texto);
    if (!leeEntero(s, UINT16_MAX, valor))
      return mal(f.linea, std::string("la cuenta de ") + que + " («" + f.texto +
                              "») no es un entero de 0 a 65535");
    return bien();
  }

  // Reads the fields of one record into 'valores'; a failure names the field.
  Fallo campos(Fichas& fichas, std::span<const Campo> lista, const std::string& registro,
               std::size_t& linea, std::vector<double>& valores) {
    valores.clear();
    for (std::size_t c = 0; c < lista.size(); ++c) {
      Ficha f;
      if (!fichas.siguiente(f))
        return mal(fichas.linea(), "el archivo termina en " + registro + ": falta el campo " +
                                       std::to_string(c + 1) + " (" + lista[c].nombre + ")");
      // A record belongs to the line of its first field, even when its fields spread over several;
      // a bad field is reported on its own line.
      if (c == 0) linea = f.linea;
      double v = 0;
      if (!leeCampo(f, lista[c].clase, v))
        return mal(f.linea, registro + ", campo " + std::to_string(c + 1) + " (" +
                                lista[c].nombre + "): «" + f.texto + "» no es " +
                                esperado(lista[c].clase));
      valores.push_back(v);
    }
    return bien();
  }

  Fallo neurona(Fichas& fichas, std::uint32_t i, std::uint32_t total, VerificadorRed& verificador) {
    const std::string registro = "neurona " + std::to_string(i) + " de " + std::to_string(total);
    std::size_t linea = 0;
    std::vector<double> v;
    if (Fallo f = campos(fichas, kCamposNeurona, registro, linea, v); !f.ok()) return f;
    // Built only for the verifier; the network given to the caller comes from the core's reader.
    // The fifth field, v[4], is checked as a number but takes no part here.
    const Neurona n(static_cast<std::uint16_t>(v[0]), v[1], static_cast<std::uint16_t>(v[2]),
                    static_cast<std::uint16_t>(v[3]),
                    PosGrilla{static_cast<std::int16_t>(v[5]), static_cast<std::int16_t>(v[6])});
    // One entry per record read, so neuron i has its line at index i - 1.
    R.lineaNeurona.push_back(linea);
    verificador.add(n);
    if (verificador.correcta()) {
      // An unknown type only warns, since the verifier has accepted the neuron.
      if (n.getTipo() > NeuSalida)
        R.avisos.push_back({linea, "la neurona " + std::to_string(i) + " tiene el tipo " +
                                       std::to_string(int(v[2])) +
                                       ", que no es 0 (entrada), 1 (oculta) ni 2 (salida)"});
      return bien();
    }
    // The verifier says only that the record is wrong, so the cause is worked out again: first the
    // ID, then the column, and the row when both are right. An X of 30 is reported as field 6.
    if (n.getID() != i)
      return mal(linea, registro + ", campo 1 (ID): es " + std::to_string(n.getID()) +
                            " y debe ser " + std::to_string(i) +
                            ": las neuronas se numeran de 1 a N en orden");
    const bool columna = n.getPOS().X < 0 || n.getPOS().X >= kLadoGrilla;
    return mal(linea, registro + ", campo " + (columna ? "6 (columna X)" : "7 (fila Y)") + ": " +
                          std::to_string(columna ? n.getPOS().X : n.getPOS().Y) +
                          " está fuera de la grilla de 30 x 30 (0 a 29)");
  }

  Fallo conexion(Fichas& fichas, std::uint32_t k, std::uint32_t total, std::uint32_t neuronas,
                 VerificadorRed& verificador) {
    const std::string registro = "conexión " + std::to_string(k) + " de " + std::to_string(total);
    std::size_t linea = 0;
    std::vector<double> v;
    if (Fallo f = campos(fichas, kCamposConexion, registro, linea, v); !f.ok()) return f;
    const Conexion c(static_cast<std::uint16_t>(v[0]), static_cast<std::uint16_t>(v[1]), v[2], 0);
    R.lineaConexion.push_back(linea);
    verificador.add(c);
    if (verificador.correcta()) return bien();
    // As with neurons, the second end is blamed only when the first one exists: in a network of 4,
    // a connection 5→9 is reported for its 5.
    const bool desde = c.getDesde() < 1 || c.getDesde() > neuronas;
    return mal(linea, registro + ", campo " + (desde ? "1 (desde)" : "2 (hasta)") + ": la neurona " +
                          std::to_string(desde ? c.getDesde() : c.getHasta()) +
                          " no existe (la red tiene " + std::to_string(neuronas) + ")");
  }

  const std::string& Ruta;
  const std::string& Texto;
  RegistrosRed& R;
  std::string Pista;  // added to every fault found once the counts were misplaced
  std::size_t LineaPrimeraCuenta = 0;
};

// emplace keeps the first occupant, so when neurons 2, 5 and 7 share a cell, both 5 and 7 are
// reported against 2.
void avisaCeldasRepetidas(RegistrosRed& r) {
  std::map<std::pair<int, int>, std::size_t> ocupadas;
  for (std::size_t i = 0; i < r.red.Neuronas.size(); ++i) {
    const PosGrilla p = r.red.Neuronas[i].getPOS();
    auto [it, nueva] = ocupadas.emplace(std::pair<int, int>(p.X, p.Y), i);
    if (!nueva)
      r.avisos.push_back({r.lineaNeurona[i], "la neurona " + std::to_string(i + 1) +
                                                 " ocupa la celda (" + std::to_string(p.X) + ", " +
                                                 std::to_string(p.Y) + ") de la neurona " +
                                                 std::to_string(it->second + 1)});
  }
}

using Salientes = std::vector<std::vector<std::size_t>>;

// By neuron ID, the connections that leave it towards a neuron that is evaluated.
Salientes salientesEvaluadas(const RedEnMemoria& red) {
  // IDs start at 1, so slot 0 stays empty and the vector has one more entry than there are
  // neurons.
  Salientes salientes(red.Neuronas.size() + 1);
  for (std::size_t k = 0; k < red.Conexiones.size(); ++k) {
    const Conexion& c = red.Conexiones[k];
    // Indexing by ID - 1 needs ends that exist, which the walk has checked for records filled by
    // leeRed.
    if (red.Neuronas[c.getHasta() - 1].getTipo() != NeuEntrada) salientes[c.getDesde()].push_back(k);
  }
  return salientes;
}

// A cycle through 'origen' along connections into neurons that are not inputs (an
// input's incoming connections are never evaluated): the indices of its
// connections, in order; empty when there is none.
std::vector<std::size_t> cicloDesde(const RedEnMemoria& red, const Salientes& salientes,
                                    std::size_t origen) {
  // 'llegada' holds, for each neuron, the connection that first reached it, with SIZE_MAX for not
  // reached. Going breadth first makes the cycle found the shortest one through 'origen'.
  const std::size_t n = red.Neuronas.size();
  // Breadth first from the origin; the first connection back into it closes the cycle.
  std::vector<std::size_t> llegada(n + 1, SIZE_MAX);
  std::queue<std::size_t> cola;
  cola.push(origen);
  while (!cola.empty()) {
    const std::size_t id = cola.front();
    cola.pop();
    for (std::size_t k : salientes[id]) {
      const std::size_t hasta = red.Conexiones[k].getHasta();
      if (hasta == origen) {
        std::vector<std::size_t> ciclo{k};
        // Walks back to the origin, putting each connection in front. For 2→3→4→2 from 2, it
        // starts with 4→2, then adds 3→4 and 2→3. A connection from a neuron to itself skips the
        // loop and gives a cycle of one.
        for (std::size_t v = id; v != origen; v = red.Conexiones[llegada[v]].getDesde())
          ciclo.insert(ciclo.begin(), llegada[v]);
        return ciclo;
      }
      // A neuron enters the queue at most once, so the search ends even among cycles that do not
      // pass through the origin.
      if (llegada[hasta] != SIZE_MAX || hasta == origen) continue;
      llegada[hasta] = k;
      cola.push(hasta);
    }
  }
  return {};
}

}  // namespace

// Does not decide whether the network is layered: it returns a failure in every case, so it is for
// networks an ordering has already refused.
Fallo explicaSinCapas(const std::string& ruta, const RegistrosRed& registros,
                      const std::string& quien) {
  const RedEnMemoria& red = registros.red;
  const Salientes salientes = salientesEvaluadas(red);
  std::vector<std::size_t> mejor;
  for (std::size_t i = 0; i < red.Neuronas.size(); ++i) {
    const std::uint16_t tipo = red.Neuronas[i].getTipo();
    // Searches start from neurons that are neither inputs nor outputs, one search for each.
    if (tipo == NeuEntrada || tipo == NeuSalida) continue;
    std::vector<std::size_t> ciclo = cicloDesde(red, salientes, i + 1);
    // Strictly shorter, so among cycles of equal length the one found from the lowest ID is kept.
    if (!ciclo.empty() && (mejor.empty() || ciclo.size() < mejor.size())) mejor = std::move(ciclo);
  }
  const std::string base =
      (quien.empty() ? std::string() : quien + " no la acepta: ") + "no es una red en capas";
  if (mejor.empty())
    return falla(Salida::RedInvalida,
                 base + " (una neurona que queda detrás de las salidas recibe de sí misma o de "
                        "una neurona posterior)",
                 ruta);
  std::string lista;
  // A cycle of 8 shows its first 6 connections and then "…".
  constexpr std::size_t kMostradas = 6;
  for (std::size_t j = 0; j < mejor.size() && j < kMostradas; ++j) {
    const Conexion& c = red.Conexiones[mejor[j]];
    if (j > 0) lista += ", ";
    lista += std::to_string(registros.lineaConexion[mejor[j]]) + " (" +
             std::to_string(c.getDesde()) + "→" + std::to_string(c.getHasta()) + ")";
  }
  if (mejor.size() > kMostradas) lista += ", …";
  const std::string que = mejor.size() == 1 ? "la conexión de la línea " + lista +
                                                  " une una neurona consigo misma"
                                            : "las conexiones de las líneas " + lista +
                                                  " forman un ciclo";
  // The failure points to the connection that leaves the neuron the search started from.
  return falla(Salida::RedInvalida, base + ": " + que, ruta,
               registros.lineaConexion[mejor.front()]);
}

// On a refusal 'registros' may keep the lines and warnings collected up to the fault, but its
// network stays empty.
Fallo leeRed(const std::string& ruta, RegistrosRed& registros) {
  registros = RegistrosRed{};
  std::string texto;
  if (Fallo f = leeEntrada(ruta, texto, kLimiteRed); !f.ok()) return f;
  // Kept and not returned yet: the core's reader has the last word on whether the file is
  // accepted.
  Fallo recorrido = Recorrido(ruta, texto, registros).recorre();
  RedEnMemoria red;
  bool aceptada = false;
  {
    // The text already read, not the file again: the verdict and the diagnosis
    // speak of the same bytes.
    std::istringstream copia(texto);
    RedNeuDisco archivo(copia, 0);
    aceptada = copiaVerificada(archivo, red);
  }
  if (!aceptada)
    return recorrido.ok() ? falla(Salida::RedInvalida,
                                  "no es un archivo de red que los programas acepten", ruta)
                          : recorrido;
  // The reader took the file but the walk disagrees. Going on would pair neurons with the wrong
  // lines, or with none, so this is reported as an internal error and not as a bad file.
  if (!recorrido.ok() || registros.lineaNeurona.size() != red.Neuronas.size())
    return falla(Salida::ErrorInterno,
                 "la revisión por campos no coincide con la lectura de los programas", ruta);
  registros.red = std::move(red);
  // Needs the network in place, because it reads the positions from registros.red.
  avisaCeldasRepetidas(registros);
  return bien();
}

}  // namespace lormi
