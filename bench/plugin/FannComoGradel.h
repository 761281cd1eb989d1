// FANN set up to train as the back-propagation plug-in does, for the benchmarks
// that compare the two.
#pragma once

#include <floatfann.h>

#include <cstdint>
#include <vector>

// A layered FANN network of 'capas' with the plug-in's logistic function (sigmoid of
// steepness 0.5 is 1 / (1 + e^-x)), online training, the plain error, learning rate
// 2.0 and momentum 0.9. Its weights are FANN's random ones until the caller sets them.
inline struct fann* fannComoGradel(const std::vector<std::uint16_t>& capas) {
  std::vector<unsigned> tamanos(capas.begin(), capas.end());
  struct fann* ann = fann_create_standard_array(static_cast<unsigned>(tamanos.size()), tamanos.data());
  fann_set_activation_function_hidden(ann, FANN_SIGMOID);
  fann_set_activation_function_output(ann, FANN_SIGMOID);
  fann_set_activation_steepness_hidden(ann, 0.5f);
  fann_set_activation_steepness_output(ann, 0.5f);
  fann_set_training_algorithm(ann, FANN_TRAIN_INCREMENTAL);
  fann_set_train_error_function(ann, FANN_ERRORFUNC_LINEAR);
  fann_set_learning_rate(ann, 2.0f);
  fann_set_learning_momentum(ann, 0.9f);
  return ann;
}
