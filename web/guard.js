// Added to the module's loader (--post-js): once the bindings exist, each
// entry point of bindings.h's `bind` ("name" on the module, "Class.method"
// on a bound class) is wrapped so that its answer {torvelinFault: what} is
// thrown as an Error(what). The call itself returned normally, so embind has
// freed its arguments. The names stay as boundNames.
addOnInit(function () {
  var isFault = function (answer) {
    return answer !== null && typeof answer === "object" && Object.prototype.hasOwnProperty.call(answer, "torvelinFault");
  };
  var names = Module["guardedNames"]();
  names.forEach(function (name) {
    var dot = name.indexOf(".");
    var owner = dot < 0 ? Module : Module[name.slice(0, dot)].prototype;
    var key = dot < 0 ? name : name.slice(dot + 1);
    var entry = owner[key];
    owner[key] = function () {
      var answer = entry.apply(this, arguments);
      if (isFault(answer)) throw new Error(answer["torvelinFault"]);
      return answer;
    };
  });
  delete Module["guardedNames"];
  // What the module hands over, for the tests to hold to its declaration
  // (web/site/types.d.ts).
  Module["boundNames"] = Object.freeze(names);
});
