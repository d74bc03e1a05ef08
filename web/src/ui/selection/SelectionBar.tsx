// The bar over a selectable list: take the page shown, take (or drop) every
// page, the count of what is chosen and "Deseleccionar todo". What a page or
// all pages hold is the caller's: the bar only asks.

import { Button } from '../button';
import { Badge } from '../badge';
import { countText } from '../pickers/selection';

export type SelectionBarProps = {
  /** The page shown, counted from 1. */
  page: number;
  onSelectPage: () => void;
  /** True while the selection is every page's (the button then drops it). */
  allPagesSelected: boolean;
  onToggleAllPages: () => void;
  /** True while every page's rows are read. */
  loadingAllPages?: boolean;
  count: number;
  onClearAll: () => void;
  countOne?: string;
  countMany?: string;
  disabled?: boolean;
};

export function SelectionBar({
  page,
  onSelectPage,
  allPagesSelected,
  onToggleAllPages,
  loadingAllPages = false,
  count,
  onClearAll,
  countOne = 'producto seleccionado',
  countMany = 'productos seleccionados',
  disabled = false,
}: SelectionBarProps) {
  return (
    <div className="flex flex-wrap items-center gap-2" role="toolbar" aria-label="Selección">
      <Button size="sm" variant="outline" onClick={onSelectPage} disabled={disabled || loadingAllPages}>
        Seleccionar página {page}
      </Button>
      <Button size="sm" variant="outline" onClick={onToggleAllPages} disabled={disabled || loadingAllPages}>
        {loadingAllPages ? 'Cargando... por favor, espere' : allPagesSelected ? 'Deseleccionar todas las páginas' : 'Seleccionar todas las páginas'}
      </Button>
      {count > 0 ? (
        <>
          <Badge variant="info" data-testid="selection-count">
            {countText(count, countOne, countMany)}
          </Badge>
          <Button size="sm" variant="ghost" onClick={onClearAll}>
            Deseleccionar todo
          </Button>
        </>
      ) : null}
    </div>
  );
}
