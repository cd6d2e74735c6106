#pragma once

#include <memory>
#include <string>

namespace plinkora {

class Font;
using FontRef = std::shared_ptr<const Font>;

// One face, at any size.
class Font {
 public:
  // From an OpenType or TrueType file. Throws std::runtime_error naming the font when it is none.
  static FontRef FromBytes(std::string name, std::string bytes);

  const std::string& name() const;
};

}  // namespace plinkora
