// The quiz: the window's layout joined to the five handlers that run a test.
#pragma once

#include "platform/generator.h"
#include "platform/services.h"
#include "quiz/layout.h"
#include "quiz/module1.h"

namespace quiz {

class Form1 : public Layout {
 public:
  Form1(Module1& state, platform::Generator generator, const platform::Clock& clock,
        platform::Files& files);

 private:
  void OnFormLoad();
  void OnNextClick();
  void OnTimerTick();
  void OnHintClick();
  void OnExitClick();

  void AskFirstQuestion();
  void AskNextQuestion();
  void DrawSymbol();
  void JudgeAnswer();
  void Finish();
  void Restart();

  // In results_log.cpp.
  void LogTestStart();
  void LogAnswer();
  void LogTestResult();

  const platform::Text& CurrentName();
  platform::Shape& CurrentLamp();

  Module1& state_;
  platform::Generator generator_;
  const platform::Clock& clock_;
  platform::Files& files_;
};

}  // namespace quiz
