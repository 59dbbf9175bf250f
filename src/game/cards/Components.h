#pragma once

namespace vm {

class Catalogue;
void AddCardComponents(Catalogue& catalogue);

}  // namespace vm
