// The long description's editor (tiptap), in a chunk of its own: only the
// product forms load it. The value is HTML; a value set from outside
// replaces the content without being reported back as an edit. Links are
// kept to web and mail addresses and never open on click.

import { Placeholder } from '@tiptap/extensions';
import { EditorContent, useEditor, useEditorState, type Editor } from '@tiptap/react';
import StarterKit from '@tiptap/starter-kit';
import { Bold, Eraser, Heading2, Heading3, Italic, Link2, List, ListOrdered, Redo2, Strikethrough, Underline, Undo2 } from 'lucide-react';
import { useEffect, useState, type ReactNode } from 'react';
import { Button } from '../button';
import { cn } from '../cn';
import { Input } from '../input';
import { Popover, PopoverContent, PopoverTrigger } from '../popover';
import { isSafeLink } from './rich-html';
import { richTextClasses } from './RichHtml';

export type DescriptionEditorProps = { value: string; onChange: (html: string) => void; label?: string };

function ToolButton({ label, active, disabled, onClick, children }: { label: string; active?: boolean; disabled?: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button
      type="button"
      title={label}
      aria-label={label}
      aria-pressed={active}
      disabled={disabled}
      onClick={onClick}
      className={cn('rounded p-1.5 text-slate-600 hover:bg-slate-100 disabled:opacity-40 dark:text-slate-300 dark:hover:bg-slate-800', active && 'bg-slate-200 text-slate-900 dark:bg-slate-700')}
    >
      {children}
    </button>
  );
}

function LinkButton({ editor }: { editor: Editor }) {
  const [open, setOpen] = useState(false);
  const [url, setUrl] = useState('');
  const [error, setError] = useState('');
  const apply = () => {
    const typed = url.trim();
    if (!typed) {
      editor.chain().focus().extendMarkRange('link').unsetLink().run();
      return setOpen(false);
    }
    if (!isSafeLink(typed)) return setError('Ingresá una dirección que empiece con http://, https:// o mailto:');
    editor.chain().focus().extendMarkRange('link').setLink({ href: typed }).run();
    setOpen(false);
  };
  return (
    <Popover
      open={open}
      onOpenChange={(next) => {
        setOpen(next);
        if (next) {
          setUrl((editor.getAttributes('link').href as string | undefined) ?? '');
          setError('');
        }
      }}
    >
      <PopoverTrigger asChild>
        <button type="button" title="Enlace" aria-label="Enlace" className={cn('rounded p-1.5 text-slate-600 hover:bg-slate-100 dark:text-slate-300', editor.isActive('link') && 'bg-slate-200')}>
          <Link2 className="h-4 w-4" />
        </button>
      </PopoverTrigger>
      <PopoverContent className="w-72">
        <form
          className="grid gap-2"
          onSubmit={(event) => {
            event.preventDefault();
            event.stopPropagation();
            apply();
          }}
        >
          <label className="text-sm font-medium" htmlFor="description-link">URL del enlace:</label>
          <Input id="description-link" value={url} onChange={(event) => setUrl(event.target.value)} placeholder="https://" autoFocus />
          {error && <p className="text-xs text-red-600">{error}</p>}
          <Button type="submit" size="sm">Aplicar</Button>
        </form>
      </PopoverContent>
    </Popover>
  );
}

export function TiptapEditor({ value, onChange, label = 'Descripción larga' }: DescriptionEditorProps) {
  const editor = useEditor({
    extensions: [
      StarterKit.configure({
        heading: { levels: [2, 3] },
        code: false,
        codeBlock: false,
        blockquote: false,
        horizontalRule: false,
        link: { openOnClick: false, autolink: false, linkOnPaste: false, isAllowedUri: (url) => isSafeLink(url) },
      }),
      Placeholder.configure({ placeholder: 'Escribi la descripcion del producto...' }),
    ],
    content: value,
    editorProps: { attributes: { 'aria-label': label, class: cn('min-h-[8rem] px-3 py-2 text-sm outline-none', richTextClasses) } },
    onUpdate: ({ editor: current }) => onChange(current.isEmpty ? '' : current.getHTML()),
  });
  useEffect(() => {
    if (!editor || editor.isDestroyed) return;
    const current = editor.isEmpty ? '' : editor.getHTML();
    if ((value ?? '') !== current) editor.commands.setContent(value ?? '', { emitUpdate: false });
  }, [editor, value]);
  const state = useEditorState({
    editor,
    selector: ({ editor: current }) =>
      current
        ? {
            h2: current.isActive('heading', { level: 2 }),
            h3: current.isActive('heading', { level: 3 }),
            bold: current.isActive('bold'),
            italic: current.isActive('italic'),
            underline: current.isActive('underline'),
            strike: current.isActive('strike'),
            bullet: current.isActive('bulletList'),
            ordered: current.isActive('orderedList'),
            undo: current.can().undo(),
            redo: current.can().redo(),
          }
        : null,
  });
  if (!editor) return null;
  const chain = () => editor.chain().focus();
  return (
    <div className="rounded-md border border-slate-300 bg-white dark:border-slate-700 dark:bg-slate-900">
      <div className="flex flex-wrap gap-0.5 border-b border-slate-200 p-1 dark:border-slate-800" role="toolbar" aria-label="Formato">
        <ToolButton label="Titulo" active={state?.h2} onClick={() => chain().toggleHeading({ level: 2 }).run()}><Heading2 className="h-4 w-4" /></ToolButton>
        <ToolButton label="Subtitulo" active={state?.h3} onClick={() => chain().toggleHeading({ level: 3 }).run()}><Heading3 className="h-4 w-4" /></ToolButton>
        <ToolButton label="Negrita" active={state?.bold} onClick={() => chain().toggleBold().run()}><Bold className="h-4 w-4" /></ToolButton>
        <ToolButton label="Cursiva" active={state?.italic} onClick={() => chain().toggleItalic().run()}><Italic className="h-4 w-4" /></ToolButton>
        <ToolButton label="Subrayado" active={state?.underline} onClick={() => chain().toggleUnderline().run()}><Underline className="h-4 w-4" /></ToolButton>
        <ToolButton label="Tachado" active={state?.strike} onClick={() => chain().toggleStrike().run()}><Strikethrough className="h-4 w-4" /></ToolButton>
        <ToolButton label="Lista" active={state?.bullet} onClick={() => chain().toggleBulletList().run()}><List className="h-4 w-4" /></ToolButton>
        <ToolButton label="Lista numerada" active={state?.ordered} onClick={() => chain().toggleOrderedList().run()}><ListOrdered className="h-4 w-4" /></ToolButton>
        <LinkButton editor={editor} />
        <ToolButton label="Limpiar formato" onClick={() => chain().unsetAllMarks().clearNodes().run()}><Eraser className="h-4 w-4" /></ToolButton>
        <ToolButton label="Deshacer" disabled={!state?.undo} onClick={() => chain().undo().run()}><Undo2 className="h-4 w-4" /></ToolButton>
        <ToolButton label="Rehacer" disabled={!state?.redo} onClick={() => chain().redo().run()}><Redo2 className="h-4 w-4" /></ToolButton>
      </div>
      <EditorContent editor={editor} />
    </div>
  );
}
