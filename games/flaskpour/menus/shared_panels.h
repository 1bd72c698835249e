/*
 * Declares the loading, pause and pop-up panels and the singleton through which any scene reaches
 * them. Callers describe a dialog as a ViewModel, and the pop-up maps its entries onto a fixed set
 * of buttons. The static getters look the panels up through Instance at each call.
 */
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "games/flaskpour/toolbox/show_hidable.h"
#include "games/flaskpour/toolbox/singleton.h"

namespace flaskpour {

class LoadingPanel : public ShowHidable {
 public:
  float Speed() const { return anim->speed; }
  void SetSpeed(float speed) { anim->speed = speed; }
};

class PausePanel : public ShowHidable {
 public:
  void OnClickMenuButton();
  void OnClickCloseButton() { Hide(); }
};

// A dialog with a title, a message and a few buttons.
class PopUpPanel : public ShowHidable {
 public:
  struct ViewModel {
    struct Button {
      std::string Title;
      // May be empty; a click then does no more than hide the dialog.
      Action Callback;
    };

    std::string Title;
    std::string Message;
    std::vector<Button> Buttons;
  };

  engine::Handle<engine::Text> _titleTxt, _messageTxt;
  // Their number is the most that a ViewModel may ask for; buttons beyond those asked for are
  // switched off.
  std::vector<engine::Handle<engine::Button>> _buttons;

  const ViewModel& MViewModel() const { return _mViewModel; }
  void SetMViewModel(ViewModel viewModel);
  void ShowAsConfirmation(std::string title, std::string message, const std::function<void(bool)>& callback);
  void ShowAsInfo(std::string title, std::string message, Action onClose = {});
  void OnClickButton(const Action& action);

 private:
  ViewModel _mViewModel;
};

// The panels that outlast the game's scene changes.
class SharedUIManager : public Singleton<SharedUIManager> {
 public:
  engine::Handle<flaskpour::LoadingPanel> _loadingPanel;
  engine::Handle<flaskpour::PopUpPanel> _popUpPanel;
  engine::Handle<flaskpour::PausePanel> _pausePanel;

  // Null while there is no instance, so callers that may run without the shared panels have to
  // test the result.
  static engine::Handle<flaskpour::LoadingPanel> LoadingPanel() { return Instance ? Instance->_loadingPanel : nullptr; }
  static engine::Handle<flaskpour::PausePanel> PausePanel() { return Instance ? Instance->_pausePanel : nullptr; }
  // Needs a live Instance, unlike the two getters above.
  static engine::Handle<flaskpour::PopUpPanel> PopUpPanel() { return Instance->_popUpPanel; }
  // One of the three is showing.
  static bool CoversScene();
};

}  // namespace flaskpour
