// A test library exporting entry names in capitals, one in mixed case, and two names
// that differ only in case.
extern "C" {
__attribute__((visibility("default"))) int INICIALIZARED() { return 11; }
__attribute__((visibility("default"))) int inicializaPAT() { return 12; }
__attribute__((visibility("default"))) int ERRORGENERALIZA() { return 13; }
__attribute__((visibility("default"))) int doble() { return 21; }
__attribute__((visibility("default"))) int DOBLE() { return 22; }
__attribute__((visibility("default"))) int dato = 7;
}
