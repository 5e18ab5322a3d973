/*
 * Holds the JSON settings in a function-local static, built on the first call and shared
 * afterwards.
 */
#include "model/model_helper.h"

namespace velmor::ModelHelper {

const JsonSettings& SerializerSettings() {
  static const JsonSettings settings{.Write = {.WriteDefaults = false, .EnumsAsNumbers = false},
                                     .Read = {.ResetUnmentioned = true}};
  return settings;
}

}  // namespace velmor::ModelHelper
