#pragma once

namespace vm {

class Catalogue;
void AddUiComponents(Catalogue& catalogue);

}  // namespace vm
