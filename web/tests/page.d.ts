// What the tests take the page's elements as in what they run there
// (page.evaluate): HTML elements, each with its dataset, focus and blur, as
// every element the page draws is; and what they leave on its window.
export {};

declare global {
  interface Element extends HTMLOrSVGElement {
    click(): void;
    readonly offsetWidth: number;
    readonly offsetHeight: number;
  }
  interface Window {
    /** What a test's actions ran, by name. */
    ran: string[];
    /** What a test heard said. */
    said: string[];
    /** What a test printed. */
    printed: unknown;
    /** The files a test's page saved, kept in place of downloads. */
    saved: { href: string; name: string }[];
    /** A session a test holds between two of its calls. */
    smoke: import("../site/types").Session;
  }
}
