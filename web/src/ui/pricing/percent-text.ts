// A percentage as the editor shows it: "21", "1,25".

const percentFormat = new Intl.NumberFormat('es-AR', { maximumFractionDigits: 2, useGrouping: false });

export function percentText(value: number): string {
  return percentFormat.format(value);
}
