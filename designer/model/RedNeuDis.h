// The network one editing window edits: neurons by ID, connections in the sparse
// matrix, and what an editor needs on top of the network interface.
#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>

#include "designer/model/COCONDIS.h"
#include "designer/model/CONEUDIS.h"
#include "core/RedNeu.h"

namespace vexdra {

class RedNeuDis : public RedNeu {
 public:
  // An empty network.
  RedNeuDis();
  // Deletes every neuron, then every connection.
  ~RedNeuDis() override;
  RedNeuDis(const RedNeuDis&) = delete;
  RedNeuDis& operator=(const RedNeuDis&) = delete;

  // Adds to 'destino' every neuron in ascending ID order, then every connection.
  void copiar(RedNeu& destino) override;
  // Stores a copy under the smallest free ID and returns it (its own ID is
  // ignored); 0 when no ID is free.
  std::uint16_t add(const Neurona& neu) override;
  // Stores a copy; 1 added, 0 refused (see altaConexion). The ends are not checked.
  std::int16_t add(const Conexion& con) override;
  std::uint16_t numNeuronas() override { return neuronas->getNumElems(); }
  std::uint16_t numConexiones() override { return conexiones->getNumElems(); }

  // Calls action(connection, paramList) for every ConexionDis, in matrix order.
  virtual void cadaConexion(iterFuncType action, void* paramList);
  // The same for an action that only reads them: the connections' version stays.
  void leeConexiones(iterFuncType action, void* arg) { conexiones->forEach(action, arg); }
  // Diagnostic dump: counts, every neuron, every connection.
  virtual void printOn(std::ostream& s) const;
  // The stored neuron, changeable in place except for its ID; all zeros when 'ID'
  // is not in use.
  virtual Neurona& consulta(std::uint16_t ID) const;
  // A copy of the connection; all zeros (desde 0) when absent.
  virtual Conexion consulta(std::uint16_t desde, std::uint16_t hasta) const;
  // Removes neuron 'id' and every connection leaving or entering it.
  virtual void del(std::uint16_t id);
  // 1: the connection was removed; 0: absent.
  virtual std::int16_t del(std::uint16_t desde, std::uint16_t hasta);
  // The stored connection with the ends of 'con' takes its weight and flag.
  virtual void modConexion(const Conexion& con);
  // Renumbers the neurons to 1..N keeping their order; connections follow.
  virtual void compactar();

  // Calls action(neuron, arg) for every NeuronaDis in ascending ID order.
  void cadaNeurona(iterFuncType action, void* arg);
  // Stores a copy of 'con' and says why when it does not, so the editor can tell
  // a full network from a repeated connection.
  AltaConexion altaConexion(const Conexion& con) {
    cambianConexiones();
    return conexiones->altaConexion(con);
  }
  // Connects every neuron of 'origen' to every neuron of 'destino' (weight 0,
  // trainable); pairs already connected keep their weight and flag. Refused
  // whole, adding nothing, with redLlena when the new pairs do not all fit.
  AltaConexion conectaBloques(std::span<const std::uint16_t> origen,
                              std::span<const std::uint16_t> destino);
  // Exchanges the neurons and connections of the two networks.
  void intercambia(RedNeuDis& otra) noexcept {
    conexiones.swap(otra.conexiones);
    neuronas.swap(otra.neuronas);
    cambianConexiones();
    otra.cambianConexiones();
  }
  // A number that changes whenever the connections may have changed (a visit may
  // change them too), never the same for two networks: equal numbers, equal connections.
  std::uint64_t versionConexiones() const { return versionConexiones_; }
  // How many more connections the network can take.
  std::uint16_t conexionesLibres() const {
    return static_cast<std::uint16_t>(kMaxConexiones - conexiones->getNumElems());
  }
  // How many more neurons the network can take.
  std::uint16_t neuronasLibres() const {
    return static_cast<std::uint16_t>(kMaxIdNeurona - neuronas->getNumElems());
  }

 protected:
  void cambianConexiones() noexcept { versionConexiones_ = nuevaVersion(); }
  // Declared first so that it is destroyed last.
  std::unique_ptr<ColeccionConDis> conexiones;
  std::unique_ptr<ColeccionNeuDis> neuronas;

 private:
  static std::uint64_t nuevaVersion() noexcept {
    static std::atomic<std::uint64_t> ultima{0};
    return ++ultima;
  }
  std::uint64_t versionConexiones_ = nuevaVersion();
};

// Adds a copy of the NeuronaDis 'orig' (ID included) to the RedNeu at 'arg'.
void FuncVexdraCopNeu(Object& orig, void* arg);
// Adds the ConexionDis 'orig', as a Conexion, to the RedNeu at 'arg'.
void FuncVexdraCopCon(Object& orig, void* arg);
// Writes the object's printed form and an end of line to the std::ostream at
// 'arg', or to the standard output when 'arg' is null.
void imp(Object& orig, void* arg);

}  // namespace vexdra
