// The Spanish help pages: one for the program and one for each command.
#pragma once

#include <string>

namespace lormi {

// The program's page: the commands and the exit statuses.
const std::string& ayudaGeneral();
// The page of 'orden' (its options and examples); empty for an unknown command.
const std::string& ayudaDe(const std::string& orden);
// The page of «evaluar».
const std::string& ayudaEvaluar();

}  // namespace lormi
