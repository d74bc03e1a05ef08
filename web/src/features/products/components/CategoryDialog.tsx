// "Seleccionar categoría": the business's category tree as nested rows;
// only a category without sub-categories can be given to a product.

import { ChevronRight, ImageOff } from 'lucide-react';
import { useState } from 'react';
import { categoryTree, type CategoryNode } from '@/services/catalog/catalog-text';
import { useCategories, type CategoryRow } from '@/services/catalog/catalog-lists';
import { PickerReadFailure } from '@/ui/alert';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Modal } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { imageSource } from '@/lib/files/image-source';

function Node({ node, depth, chosen, onChoose }: { node: CategoryNode; depth: number; chosen: string | null; onChoose: (id: string) => void }) {
  const [open, setOpen] = useState(false);
  const children = node.subCategories ?? [];
  const leaf = children.length === 0;
  return (
    <li>
      <div className={cn('flex items-center gap-2 rounded px-2 py-1.5 text-sm', chosen === node.id && 'bg-sky-50 font-semibold dark:bg-sky-950')} style={{ paddingLeft: 8 + 20 * depth }}>
        {leaf ? (
          <span className="w-4" />
        ) : (
          <button type="button" aria-label={open ? `Cerrar ${node.name}` : `Abrir ${node.name}`} onClick={() => setOpen(!open)}>
            <ChevronRight className={cn('h-4 w-4', open && 'rotate-90')} />
          </button>
        )}
        {typeof node.imageUrl === 'string' && node.imageUrl ? <img src={imageSource(node.imageUrl)} alt="" className="h-6 w-6 rounded object-cover" /> : <ImageOff className="h-4 w-4 text-slate-400" aria-hidden />}
        {leaf ? (
          <button type="button" className="flex-1 text-left hover:underline" onClick={() => onChoose(node.id)}>{node.name}</button>
        ) : (
          <button type="button" className="flex-1 text-left" onClick={() => setOpen(!open)}>
            {node.name} <span className="text-slate-500">({children.length} sub-categorías)</span>
          </button>
        )}
      </div>
      {open && !leaf && (
        <ul>
          {children.map((child) => <Node key={child.id} node={child} depth={depth + 1} chosen={chosen} onChoose={onChoose} />)}
        </ul>
      )}
    </li>
  );
}

export const categoriesFailure = 'Ocurrió un error al traer las categorías!';

export function CategoryDialog({ open, onOpenChange, onChoose }: { open: boolean; onOpenChange: (open: boolean) => void; onChoose: (category: CategoryRow) => void }) {
  const list = useCategories({ enabled: open });
  const [chosen, setChosen] = useState<string | null>(null);
  const tree = categoryTree(list.items.map((row) => ({ ...row, id: row.categoryId })));
  const picked = list.items.find((row) => row.categoryId === chosen);
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Seleccionar categoría">
      <div className="grid w-[min(32rem,90vw)] gap-3">
        {list.query.isLoading ? (
          <SpinnerBox />
        ) : list.query.isError ? (
          <PickerReadFailure read={list.query} sentence={categoriesFailure} />
        ) : tree.length === 0 ? (
          <p className="text-sm text-slate-500">No hay categorías...</p>
        ) : (
          <ul className="max-h-[50vh] overflow-auto">{tree.map((node) => <Node key={node.id} node={node} depth={0} chosen={chosen} onChoose={setChosen} />)}</ul>
        )}
        <Button
          type="button"
          disabled={!picked}
          onClick={() => {
            if (!picked) return;
            onChoose(picked);
            onOpenChange(false);
          }}
        >
          Agregar categoría al producto
        </Button>
      </div>
    </Modal>
  );
}
