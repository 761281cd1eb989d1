// The records every network is made of, the abstract network interface and the
// activation functions shared by the plug-in and the simulator.
#pragma once

#include <cstdint>
#include <iosfwd>

// The cell of a neuron on the 30 x 30 layout grid.
struct PosGrilla {
  std::int16_t X = 0;  // column, counted from the left
  std::int16_t Y = 0;  // row, counted from the top
};

// Neuron type codes (Tipo).
enum TipoNeurona : std::uint16_t { NeuEntrada = 0, NeuOculta = 1, NeuSalida = 2 };

// Activation function codes (FuncActiva); every other code evaluates as logistic.
enum FuncionActivacion : std::uint16_t { FunLogistica = 0, FunTangh = 1, FunLineal = 2 };

// A neuron as it is stored in a network file.
class Neurona {
 public:
  // Every member 0.
  Neurona() = default;
  // Sets the given members; the threshold starts trainable.
  Neurona(std::uint16_t ID, double Umbral, std::uint16_t Tipo, std::uint16_t FuncActiva,
          PosGrilla POS);
  virtual ~Neurona() = default;
  Neurona(const Neurona&) = default;
  Neurona& operator=(const Neurona&) = default;

  std::uint16_t getID() const { return ID; }
  double getUmbral() const { return Umbral; }
  std::uint16_t getTipo() const { return Tipo; }
  std::uint16_t getFuncActiva() const { return FuncActiva; }
  std::uint16_t getFijoUmbral() const { return FijoUmbral; }
  PosGrilla getPOS() const { return POS; }
  void putID(std::uint16_t v) { ID = v; }
  void putUmbral(double v) { Umbral = v; }
  void putTipo(std::uint16_t v) { Tipo = v; }
  void putFuncActiva(std::uint16_t v) { FuncActiva = v; }
  void putFijoUmbral(std::uint16_t v) { FijoUmbral = v; }
  void putPOS(PosGrilla v) { POS = v; }

  // Writes "ID Umbral Tipo FuncActiva FijoUmbral X Y", CR LF, and flushes.
  void printOn(std::ostream& s) const;
  // Reads the seven fields as whitespace-delimited tokens; on failure the fields
  // not yet read keep their values and the stream stays failed.
  void readOn(std::istream& s);
  // The same fields from any token source with the reads of LectorTokens
  // (TextoRegistros.h, where it is defined); false at the first field refused.
  template <typename Fuente>
  bool leeCampos(Fuente& fuente);

 protected:
  std::uint16_t ID = 0;
  double Umbral = 0.0;
  std::uint16_t Tipo = 0;
  std::uint16_t FuncActiva = 0;
  std::uint16_t FijoUmbral = 0;
  PosGrilla POS;
};

// A weighted connection between two neurons named by their IDs.
class Conexion {
 public:
  // Every member 0.
  Conexion() = default;
  Conexion(std::uint16_t desde, std::uint16_t hasta, double peso, std::uint8_t fija);
  virtual ~Conexion() = default;
  Conexion(const Conexion&) = default;
  Conexion& operator=(const Conexion&) = default;

  std::uint16_t getDesde() const { return desde; }
  std::uint16_t getHasta() const { return hasta; }
  double getPeso() const { return peso; }
  std::uint16_t getFija() const { return fija; }
  void putDesde(std::uint16_t v) { desde = v; }
  void putHasta(std::uint16_t v) { hasta = v; }
  void putPeso(double v) { peso = v; }
  void putFija(std::uint8_t v) { fija = v; }

  // Writes "desde hasta peso fija", CR LF, and flushes.
  void printOn(std::ostream& s) const;
  // Reads the four fields; same failure rule as Neurona::readOn.
  void readOn(std::istream& s);
  // The same fields from any token source, as Neurona::leeCampos.
  template <typename Fuente>
  bool leeCampos(Fuente& fuente);

 protected:
  std::uint16_t desde = 0;
  std::uint16_t hasta = 0;
  double peso = 0.0;
  std::uint16_t fija = 0;
};

// Every in-memory or on-disk form of a network. A network moves from one form to
// another only by copiar: all neurons first, then all connections.
class RedNeu {
 public:
  virtual ~RedNeu() = default;
  // Hands every neuron, then every connection, to the add operations of destino.
  virtual void copiar(RedNeu& destino) = 0;
  // Stores (or writes) a copy of the neuron; nonzero when taken, 0 when refused.
  virtual std::uint16_t add(const Neurona& origen) = 0;
  // Stores (or writes) a copy of the connection; nonzero when taken, 0 when refused.
  virtual std::int16_t add(const Conexion& origen) = 0;
  // The number of neurons held.
  virtual std::uint16_t numNeuronas() = 0;
  // The number of connections held.
  virtual std::uint16_t numConexiones() = 0;
};

// 1 / (1 + e^-x), the exponential in double precision.
float funcSigmoide(float x);
// tanh(x) in double precision.
float funcTanh(float x);
// x.
float funcLineal(float x);
// y (1 - y), from the neuron's output y.
float derivSigmoide(float y);
// 1 - y y.
float derivTanh(float y);
// 1.
float derivLineal(float y);

// The activation function for a FuncActiva code (1 tanh, 2 linear, else logistic).
using FuncionTransferencia = float (*)(float);
FuncionTransferencia funcionDeCodigo(std::uint16_t funcActiva);
// Its derivative.
FuncionTransferencia derivadaDeCodigo(std::uint16_t funcActiva);
