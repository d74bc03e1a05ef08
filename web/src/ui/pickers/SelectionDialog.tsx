import { useEffect, useState, type ReactNode } from 'react';
import { MessageAlert } from '../alert';
import { LoadingButton } from '../button';
import { DialogFooter, Modal } from '../dialogs';
import { SpinnerBox } from '../feedback';
import { Checkbox } from '../fields';
import { Input } from '../input';
import { ListPager } from '../ListPager';
import { WindowedRows } from '../windowed/WindowedRows';
import type { PaginationState } from '@/services/graphql/use-pagination';
import { initialSelection, toggleSelection, type Picked } from './selection';

export type SelectionDialogProps<T> = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: string;
  placeholder: string;
  emptyText: string;
  failureText: string;
  items: T[];
  idOf: (item: T) => string;
  labelOf: (item: T) => ReactNode;
  loading: boolean;
  failed: boolean;
  search: { inputValue: string; isSearching: boolean; handleInputChange: (value: string) => void };
  /** Replaces the plain search field (the client pickers search by type). */
  searchBox?: ReactNode;
  pagination?: PaginationState;
  /** What the caller holds already; shown ticked. */
  held?: T[];
  /** Answering false (or throwing) keeps the selection for another try. */
  onApply: (selection: Picked<T>[]) => void | boolean | Promise<void | boolean>;
  header?: ReactNode;
  children?: ReactNode;
  /** The apply button's text for the current ticks ("Aplicar" when absent). */
  applyLabel?: (selection: Picked<T>[]) => string;
};

export function SelectionDialog<T>(props: SelectionDialogProps<T>) {
  const { open, onOpenChange, title, placeholder, emptyText, failureText, items, idOf, labelOf, loading, failed, search, searchBox, pagination, held = [], onApply, header, children, applyLabel } = props;
  const [selection, setSelection] = useState<Picked<T>[]>(() => initialSelection(held));
  const [applying, setApplying] = useState(false);
  const heldKey = held.map(idOf).join('|');
  useEffect(() => {
    if (open) setSelection(initialSelection(held));
    // Start again from the caller's items whenever the dialog opens.
  }, [open, heldKey]);

  const apply = async () => {
    setApplying(true);
    let applied = false;
    try {
      applied = (await onApply(selection)) !== false;
    } catch {
      // The caller reports its own failure.
    } finally {
      setApplying(false);
    }
    // A refused save leaves the dialog open with its ticks: closed, it would
    // start again from the caller's items the next time it opens.
    if (!applied) return;
    setSelection([]);
    onOpenChange(false);
  };

  const ticked = new Set(selection.map((entry) => idOf(entry.item)));
  return (
    <Modal open={open} onOpenChange={onOpenChange} title={title}>
      <div className="grid w-[min(560px,90vw)] gap-3">
        {searchBox ?? <Input kind="search" placeholder={placeholder} value={search.inputValue} onChange={(event) => search.handleInputChange(event.target.value)} onClear={() => search.handleInputChange('')} />}
        {children}
        {header}
        {failed ? (
          <MessageAlert message={failureText} />
        ) : loading || search.isSearching ? (
          <SpinnerBox />
        ) : items.length === 0 ? (
          <p className="py-6 text-center text-sm text-slate-500">{emptyText}</p>
        ) : (
          <WindowedRows
            className="max-h-[50vh] overflow-auto"
            items={items}
            keyOf={idOf}
            estimate={40}
            renderRow={(item) => {
              const id = idOf(item);
              return (
                <li>
                  <label className="flex cursor-pointer items-center gap-3 rounded px-2 py-2 hover:bg-slate-50">
                    <Checkbox checked={ticked.has(id)} onCheckedChange={() => setSelection((current) => toggleSelection(current, item, idOf))} />
                    <span className={ticked.has(id) ? 'font-semibold' : undefined}>{labelOf(item)}</span>
                  </label>
                </li>
              );
            }}
          />
        )}
        {pagination && <ListPager pagination={pagination} />}
        <DialogFooter>
          <LoadingButton loading={applying} onClick={apply}>
            {applyLabel ? applyLabel(selection) : 'Aplicar'}
          </LoadingButton>
        </DialogFooter>
      </div>
    </Modal>
  );
}
