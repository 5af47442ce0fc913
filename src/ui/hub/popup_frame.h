// The frame every popup stands in: a panel above its parent, a shade that swallows touches and fades in, a
// card that springs open, and the closing animation; plus the dialog layout that fills the card.
#pragma once

#include <string>

#include "engine/engine.h"
#include "ui/hub/popup_base.h"
#include "widgets/layout.h"

namespace sixfold {

class Button;

struct PopupFrame {
  GameObject* root = nullptr;
  GameObject* card = nullptr;  // holds the content
  Sprite* shade = nullptr;
  Button* shadeButton = nullptr;  // its click list serves a tap outside the popup
};

// Builds the frame on a new detached object and wires the popup controller's shade and animations.
std::unique_ptr<GameObject> MakePopupFrame(const std::string& name, PopupController& controller,
                                           PopupFrame& out);

// Registers the template of a popup whose controller builds its own content: the frame and the controller.
template <typename Popup>
void RegisterPopupTemplate(const char* path, const char* name) {
  Engine::Get().RegisterTemplate(path, [name] {
    PopupFrame frame;
    auto controller = std::make_unique<Popup>();
    auto root = MakePopupFrame(name, *controller, frame);
    root->Attach(std::move(controller));
    return root;
  });
}

// Registers the template of a popup: the frame and the controller, then build(popup, frame, root) lays out
// its content.
template <typename Popup, typename Build>
void RegisterPopupTemplate(const char* path, const char* name, Build build) {
  Engine::Get().RegisterTemplate(path, [name, build] {
    PopupFrame frame;
    auto controller = std::make_unique<Popup>();
    Popup& popup = *controller;
    auto root = MakePopupFrame(name, popup, frame);
    root->Attach(std::move(controller));
    build(popup, frame, *root);
    return root;
  });
}

namespace ui {
// A pale card with a title ribbon over the content.
Node Dialog(std::string title, Node content, float width = 600);
}  // namespace ui

}  // namespace sixfold
