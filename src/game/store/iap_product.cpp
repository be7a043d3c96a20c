/*
 * Names the product types for the log; a value outside the enum reads "None".
 */
#include "game/store/iap_product.h"

namespace dravelin {

const char* NameOf(IAPProductType type) {
    switch (type) {
        case IAPProductType::None:
            return "None";
        case IAPProductType::Cash:
            return "Cash";
    }
    return "None";
}

}  // namespace dravelin
