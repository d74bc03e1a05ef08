// One entry out of a list searched by name, for a form's "… seleccionado:"
// field: a click takes the entry and closes; the current one is ticked.

type DebouncedSearch = { inputValue: string; isSearching: boolean; handleInputChange: (value: string) => void };
import { MessageAlert, PickerReadFailure, type RetryableRead } from '../alert';
import { Button } from '../button';
import { Modal } from '../dialogs';
import { SpinnerBox } from '../feedback';
import { Input } from '../input';
import { SingleChoiceList } from './SingleChoiceList';

type Entry = { id: string; name: string };

export function SingleChoiceModal<T extends Entry>({ open, onOpenChange, title, placeholder, emptyText, failureText, chosenLabel, search, items, loading, failed, failedRead, selectedId, onSelect }: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: string;
  placeholder: string;
  emptyText: string;
  failureText: string;
  /** The tick's accessible name ("Local seleccionado"). */
  chosenLabel: string;
  search: DebouncedSearch;
  items: T[];
  loading: boolean;
  failed: boolean;
  failedRead?: RetryableRead;
  selectedId?: string;
  onSelect: (entry: T) => void;
}) {
  return (
    <Modal open={open} onOpenChange={onOpenChange} title={title}>
      <div className="grid w-[min(480px,90vw)] gap-3">
        <Input kind="search" placeholder={placeholder} value={search.inputValue} onChange={(event) => search.handleInputChange(event.target.value)} onClear={() => search.handleInputChange('')} />
        {failed ? (
          failedRead ? <PickerReadFailure read={failedRead} sentence={failureText} /> : <MessageAlert message={failureText} />
        ) : loading || search.isSearching ? (
          <SpinnerBox />
        ) : items.length === 0 ? (
          <p className="py-4 text-center text-sm text-slate-500">{emptyText}</p>
        ) : (
          <SingleChoiceList
            items={items}
            idOf={(entry) => entry.id}
            labelOf={(entry) => <span>{entry.name}</span>}
            selectedId={selectedId}
            chosenLabel={chosenLabel}
            onSelect={(entry) => {
              onSelect(entry);
              onOpenChange(false);
            }}
          />
        )}
      </div>
    </Modal>
  );
}

/** A form's "… seleccionado:": the chosen entry with a way to take it off, and the button that opens its picker. */
export function ChoiceField({ title, emptyText, addText, changeText, removeLabel, chosen, onRemove, onOpen, children }: {
  title: string;
  emptyText: string;
  addText: string;
  changeText: string;
  removeLabel: string;
  chosen: Entry | null;
  onRemove: () => void;
  onOpen: () => void;
  /** The picker itself. */
  children?: React.ReactNode;
}) {
  return (
    <div className="grid gap-2">
      <span className="text-sm font-medium">{title}</span>
      {chosen ? (
        <div className="flex items-center justify-between gap-2 rounded-md border border-slate-200 px-3 py-2 text-sm dark:border-slate-800">
          <span>{chosen.name}</span>
          <button type="button" aria-label={removeLabel} className="text-slate-500 hover:text-red-600" onClick={onRemove}>
            ✕
          </button>
        </div>
      ) : (
        <p className="text-sm text-slate-500">{emptyText}</p>
      )}
      <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={onOpen}>
        {chosen ? changeText : addText}
      </Button>
      {children}
    </div>
  );
}
