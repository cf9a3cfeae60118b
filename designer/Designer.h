#pragma once

namespace quivora {

// The logic of the question designer window.
class Designer {
public:
    void FormCreate();
};

}  // namespace quivora
