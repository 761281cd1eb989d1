/* The peer of `lormi entrenar` for the whole-command comparison: reads a training file,
   trains a fully connected logistic network of the given shape for a fixed number of
   epochs (pattern by pattern, rate and momentum as lormi's), and saves it.
   Usage: fann_entrena DATA SHAPE EPOCHS RATE MOMENTUM OUT, SHAPE as 4-6-3. */
#include <floatfann.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc != 7) {
    fprintf(stderr, "usage: fann_entrena DATA SHAPE EPOCHS RATE MOMENTUM OUT\n");
    return 2;
  }
  unsigned capas[16], n = 0;
  for (char* p = strtok(argv[2], "-"); p != NULL && n < 16; p = strtok(NULL, "-")) capas[n++] = (unsigned)atoi(p);
  struct fann_train_data* datos = fann_read_train_from_file(argv[1]);
  if (datos == NULL || n < 2) return 3;
  struct fann* red = fann_create_standard_array(n, capas);
  fann_set_activation_function_hidden(red, FANN_SIGMOID);
  fann_set_activation_function_output(red, FANN_SIGMOID);
  /* Steepness 0.5: 1 / (1 + e^-x), the plug-in's logistic function. */
  fann_set_activation_steepness_hidden(red, 0.5f);
  fann_set_activation_steepness_output(red, 0.5f);
  fann_set_training_algorithm(red, FANN_TRAIN_INCREMENTAL);
  fann_set_train_error_function(red, FANN_ERRORFUNC_LINEAR);
  fann_set_learning_rate(red, (float)atof(argv[4]));
  fann_set_learning_momentum(red, (float)atof(argv[5]));
  fann_randomize_weights(red, -0.5f, 0.5f);
  /* A desired error of 0 is never reached: every epoch runs, as lormi's -e 0. */
  fann_train_on_data(red, datos, (unsigned)atoi(argv[3]), 0, 0.0f);
  int codigo = fann_save(red, argv[6]) == 0 ? 0 : 7;
  fann_destroy(red);
  fann_destroy_train(datos);
  return codigo;
}
