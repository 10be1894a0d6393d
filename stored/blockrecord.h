#pragma once
#include "observer.h"

namespace convert {

// What a worker tells of a block it reads apart, kept until the blocks
// before it are told, then emptied, its memory kept, for another block.
class BlockRecord : public Observer {
public:
    virtual void Clear() = 0;
};

}  // namespace convert
