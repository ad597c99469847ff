// What web/offline.mjs writes above the service worker (worker.js).
declare const VERSION: string;
declare const FILES: string[];
