#include "content/screens/popups/popups.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace dravelin::screens {
namespace {

template <class Make>
void RegisterOnCanvas(std::string_view name, int sortingOrder, Make make) {
    Template::Register(std::string(name), [sortingOrder, make](SceneObject& root) {
        root.Add<Canvas>().sortingOrder = sortingOrder;
        make(root);
    });
}

}  // namespace

void RegisterPopupTemplates() {
    RegisterOnCanvas(kPricePopupTemplate, kPopupSortingOrder, MakePricePopup);
    // A question about a purchase can lead to this, so it lies above the price.
    RegisterOnCanvas(kInfoDisplayerTemplate, kPopupSortingOrder + 1, MakeInfoDisplayer);
    RegisterOnCanvas(kDialogBoxTemplate, kPopupSortingOrder + 2, MakeDialogBox);
    Template::Register(std::string(kWaitingPopupTemplate), [](SceneObject& root) { MakeWaitingPopup(root); });
}

}  // namespace dravelin::screens
