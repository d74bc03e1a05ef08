// Handing a page's file input a file, as choosing it in the file dialog would.

/** Gives the file input at `css` a small PNG named `name`. */
export const choosePng = (driver, css, name = 'hero.png') =>
  driver.executeScript(
    `const bytes = Uint8Array.from(atob('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=='), (c) => c.charCodeAt(0));
     const transfer = new DataTransfer();
     transfer.items.add(new File([bytes], arguments[1], { type: 'image/png' }));
     const input = document.querySelector(arguments[0]);
     input.files = transfer.files;
     input.dispatchEvent(new Event('change', { bubbles: true }));`,
    css,
    name,
  );
