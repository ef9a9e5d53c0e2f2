// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/questions.h"

#include <vector>

#include "core/models/models.h"

namespace tavelin::inline TAVELIN_BACKEND {

std::span<const QuestionForm> AllQuestions() {
  static const std::vector<QuestionForm> rows = [] {
    std::vector<QuestionForm> all;
    for (const std::span<const QuestionForm> family :
         {ResonanceQuestions(), SolenoidQuestions(), WoundCoilQuestions(), ToroidQuestions()})
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return rows;
}

std::span<const QuestionForm* const> OfferedQuestions() {
  static const std::vector<const QuestionForm*> offered = [] {
    std::vector<const QuestionForm*> first;
    for (const QuestionForm& form : AllQuestions()) {
      bool seen = false;
      for (const QuestionForm* earlier : first) seen = seen || earlier->command == form.command;
      if (!seen) first.push_back(&form);
    }
    return first;
  }();
  return offered;
}

std::string CommandsThat(bool (*takes)(const QuestionForm& form)) {
  std::vector<std::string_view> commands;
  for (const QuestionForm* form : OfferedQuestions())
    if (takes(*form)) commands.push_back(form->command);
  std::string list;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (i > 0) list += i + 1 == commands.size() ? " und " : ", ";
    list += commands[i];
  }
  return list;
}

const QuestionForm* FindQuestion(std::string_view command, CoilModel model) {
  for (const QuestionForm& form : AllQuestions())
    if (form.command == command && (form.model == model || !form.choosesModel)) return &form;
  return nullptr;
}

}  // namespace tavelin::inline TAVELIN_BACKEND
