/*
 * Fills and answers the shared dialog, and tells whether a shared panel is in front of the scene.
 * Both ShowAs methods build a view model, hand it to SetMViewModel and then show the panel; a
 * click comes back through OnClickButton.
 */
#include "games/flaskpour/menus/shared_panels.h"

#include <stdexcept>

#include "games/flaskpour/menus/game_manager.h"
#include "hub/core/language/tr.h"

namespace flaskpour {

using namespace engine;

void PausePanel::OnClickMenuButton() {
  GameManager::LoadMenu();
  Hide();
}

void PopUpPanel::SetMViewModel(ViewModel viewModel) {
  // Checked before anything is assigned, so a refused view model leaves the dialog as it was.
  if (viewModel.Buttons.size() > _buttons.size()) throw std::invalid_argument("Too Many Buttons");
  _mViewModel = std::move(viewModel);
  _titleTxt->text = _mViewModel.Title;
  _messageTxt->text = _mViewModel.Message;

  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    Button& button = *_buttons[i];
    const bool used = i < _mViewModel.Buttons.size();
    button.Owner().SetActive(used);
    if (!used) continue;
    // The buttons are reused, so without this an earlier dialog's callback would run as well.
    button.clicked.Clear();
    button.clicked.Add(*this, [this, callback = _mViewModel.Buttons[i].Callback] { OnClickButton(callback); });
    button.Owner().GetInChildren<Text>(Search::All)->text = _mViewModel.Buttons[i].Title;
  }
}

void PopUpPanel::ShowAsConfirmation(std::string title, std::string message, const std::function<void(bool)>& callback) {
  // With no callback the Action stays empty, and the button just closes the dialog.
  const auto answer = [&](bool yes) { return callback ? Action(std::bind_front(callback, yes)) : Action(); };
  SetMViewModel(
      {std::move(title), std::move(message), {{hub::Tr("NO"), answer(false)}, {hub::Tr("YES"), answer(true)}}});
  Show();
}

void PopUpPanel::ShowAsInfo(std::string title, std::string message, Action onClose) {
  SetMViewModel({std::move(title), std::move(message), {{hub::Tr("FLASKPOUR_OK"), std::move(onClose)}}});
  Show();
}

void PopUpPanel::OnClickButton(const Action& action) {
  // Hidden first, so that a dialog opened by the action stays open.
  Hide();
  CallIfSet(action);
}

bool SharedUIManager::CoversScene() {
  return Instance && (LoadingPanel()->Showing() || PausePanel()->Showing() || PopUpPanel()->Showing());
}

}  // namespace flaskpour
