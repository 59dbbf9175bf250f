#pragma once

namespace vm {

class Catalogue;
void AddHomeComponents(Catalogue& catalogue);

}  // namespace vm
