// ESLint over the browser edition's JavaScript (the web_lint test): its
// recommended rules and a few that catch faults rather than style.
import js from "@eslint/js";

// The globals of each place the code runs in, by hand (no package of them).
const browser = Object.fromEntries(
  ["window", "document", "navigator", "location", "history", "screen", "localStorage", "sessionStorage", "matchMedia", "getComputedStyle",
    "requestAnimationFrame", "cancelAnimationFrame", "setTimeout", "clearTimeout", "setInterval", "clearInterval",
    "fetch", "URL", "URLSearchParams", "Blob", "FontFace", "MutationObserver", "ResizeObserver",
    "IntersectionObserver", "HTMLElement", "HTMLButtonElement", "HTMLInputElement", "HTMLSelectElement", "Element",
    "Node", "Comment", "HTMLDialogElement", "HTMLAnchorElement", "HTMLIFrameElement", "DOMException", "btoa", "atob", "Event", "KeyboardEvent", "CustomEvent", "DOMParser", "XMLSerializer", "innerWidth", "innerHeight",
    "caches", "console", "queueMicrotask", "structuredClone", "performance", "Worker", "TextEncoder", "TextDecoder",
    "AbortController", "createTorvelin", "WebAssembly", "self", "addEventListener", "Response", "Request", "Headers", "crypto",
    "print", "NodeFilter", "devicePixelRatio", "scrollTo", "CSS", "getSelection", "alert"].map((n) => [n, "readonly"]));
const node = Object.fromEntries(
  ["process", "Buffer", "console", "setTimeout", "clearTimeout", "setInterval", "clearInterval", "URL",
    "URLSearchParams", "fetch", "TextEncoder", "TextDecoder", "structuredClone", "AbortController", "queueMicrotask",
    "performance"].map((n) => [n, "readonly"]));
const worker = Object.fromEntries(
  ["self", "caches", "fetch", "Response", "Request", "URL", "clients", "registration", "console", "VERSION", "FILES",
    "skipWaiting"].map((n) => [n, "readonly"]));

export default [
  { ignores: ["node_modules/**"] },
  js.configs.recommended,
  {
    rules: {
      "eqeqeq": ["error", "always"],
      "no-var": "error",
      "prefer-const": "error",
      "no-unused-vars": ["error", { argsIgnorePattern: "^_", caughtErrors: "none", ignoreRestSiblings: true }],
      "no-implicit-coercion": ["error", { allow: ["!!"] }],
    },
  },
  { files: ["site/**/*.js"], languageOptions: { globals: browser } },
  // The tests and tools run under node, and some of what they hold runs in the page.
  { files: ["tests/**/*.mjs", "tools/**/*.mjs", "serve.mjs", "offline.mjs", "eslint.config.mjs"],
    languageOptions: { globals: { ...node, ...browser } } },
  { files: ["worker.js"], languageOptions: { sourceType: "script", globals: worker } },
  // Added to the module's loader, in its scope.
  { files: ["guard.js"], languageOptions: { sourceType: "script", globals: { Module: "writable", addOnInit: "readonly" } },
    rules: { "no-var": "off", "prefer-const": "off" } },
];
