// A test library lacking "errorGeneraliza".
extern "C" {
__attribute__((visibility("default"))) int INICIALIZARED() { return 31; }
__attribute__((visibility("default"))) int INICIALIZAPAT() { return 32; }
}
